// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct Chemins;
struct EtatLangue;
class Dialogues;
class Messages;
class Regional;

// The choice of language: LANG.TXT in the application folder maps locale
// identifiers to a language, one language a line:
//   name\CODE=lcid lcid ...
// (CODE: two upper-case letters naming the language and saints files; the
// first identifier is the one the configuration dialog stores).

// The table's path in the application folder.
QString cheminTableLangues(const Chemins& chemins);

// The regional phrase of the French-speaking countries other than France.
QString suffixeRegionDe(qint32 lcid);

// The first line whose identifiers hold the decimal text of `lcid` sets
// codeLangue and nomLangue. False when nothing matched or the table could
// not be read (the state then keeps its values; a read failure shows the
// error box).
bool chercheLangueParLcid(EtatLangue& langue, qint32 lcid, const Chemins& chemins,
                          Dialogues& dialogues, const Messages& messages);

// The first line whose name part holds "\" + the code in upper case sets
// nomLangue and lcidLangue (the first identifier of the line).
bool chercheLangueParCode(EtatLangue& langue, const QString& code, const Chemins& chemins,
                          Dialogues& dialogues, const Messages& messages);

// The language file and saints file paths formed from codeLangue.
void formeCheminsLangue(EtatLangue& langue, const Chemins& chemins);

// The whole choice at each load of the main window: the system's identifier
// and language name, then the stored identifier (record 11 of the
// preferences, 0 when none) or the system's, looked up in the table, and
// what depends on the result. When no language was ever found, French is
// taken, the language the texts then stay in.
void getLangueSysUser(EtatLangue& langue, qint32 lcidPreference, const Chemins& chemins,
                      const Regional& regional, Dialogues& dialogues, const Messages& messages);
