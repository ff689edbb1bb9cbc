#pragma once

#include <QList>
#include <QStringView>

// The lines of a text as views into it, split as FichierTexte::decoupeLignes
// splits them (CR LF, LF or CR; a final break opens no line), without a copy
// of each line: the reminder file is read whole by every operation.
QList<QStringView> vuesDesLignes(QStringView texte);
