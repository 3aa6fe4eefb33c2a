#pragma once
// A program over a fresh workspace, started as the command starts it.
#include "programs/davudere/core/program.h"
#include "programs/davudere/tests/pracoviste.h"

#include <gtest/gtest.h>

namespace davudere::test {

struct TSpusteny {
    TPracoviste P;
    TDavudere Program{P.Program};
    TSpusteny()
    {
        QString chyba;
        EXPECT_TRUE(Program.Spust(nullptr, {}, chyba)) << chyba.toStdString();
    }
};

} // namespace davudere::test
