#pragma once
// Recognition of the kind of data a directory holds (`DruhZdrojeDat`): old
// LHP record files (0), a Paradox set of the first (1) or second (2)
// generation, standard exchange files of 1997 (3), 1998 (4) or with the 2000
// catalogue (8), the Oracle LHP database through an alias (5, the text
// "ALIAS"), the enterprise's Oracle schema (9, a text containing
// "GMB-Oracle"); 7 when nothing is recognised. The checks run in that order
// and a later positive one wins.
#include <QString>
#include <QStringList>

namespace forest {

constexpr int kZdrojLHP160 = 0;
constexpr int kZdrojParadox97 = 1;
constexpr int kZdrojParadox98 = 2;
constexpr int kZdrojFST97 = 3;
constexpr int kZdrojFST98 = 4;
constexpr int kZdrojOracleLHP = 5;
constexpr int kZdrojNerozpoznan = 7;
constexpr int kZdrojFST2000 = 8;
constexpr int kZdrojOracleGMB = 9;

struct TRozpoznani {
    QString Adresar;           // trimmed, without a final separator
    int Druh = kZdrojNerozpoznan;
    qint32 LHC_KOD = 0;        // kinds 0, 1, 2
    QString AdresarStandardu;  // set when standard files lie there
    QStringList Zpravy;        // messages for the user (Czech)
    QString Chyba;             // a file that stopped the recognition
};

// Looks at the directory. A missing KATALOG.FST beside a 1998 JP.FST, or an
// LHC.DB beside OST_POZ.DB that cannot be read, stops the recognition:
// `Chyba` names it and the kind is 7.
TRozpoznani RozpoznejZdrojDat(const QString& adresar);

} // namespace forest
