#pragma once
// The messages of the compartment loader for a row that repeats the
// designation of an element already loaded, bears a bad one, or fails to
// be read.
#include <QString>

namespace storage {

// `kde` is the full designation of the element the row belongs under,
// `oznaceni` the row's designation, `vazba` and `id` its link and ID; the
// text for a row of table `soubor`. Empty for a table whose rows may repeat.
QString ZpravaOpakovani(const QString& soubor, const QString& kde, const QString& oznaceni, qint32 vazba, qint32 id);

// A thinning (`vychovna`) or regeneration-felling row of the species of
// full designation `kde` that failed to be read.
QString ZpravaChybyTezby(bool vychovna, const QString& kde);

// A non-forest row whose number is 0.
QString ZpravaChybnehoBezlesi(const QString& kde);

// A row of table `soubor` that failed to be read into the element of full
// designation `kde`; empty for a table without a message of its own.
QString ZpravaChybyNacteni(const QString& soubor, const QString& kde);

} // namespace storage
