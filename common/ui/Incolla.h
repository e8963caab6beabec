#pragma once
// What the user adds to a one-line edit other than by the keys the edit's
// handlers see (pasted from the menu or with Ctrl+V / Shift+Insert, dropped,
// committed by an input method) goes through the edit's rule before it is
// inserted. What was there before, and what the program writes, stays as it
// is.

#include <QString>
#include <QStringView>
#include <functional>

class QLineEdit;

// The rule: the text as it may be inserted, from the text the user adds.
using TRegolaAggiunta = std::function<QString(QStringView aggiunta)>;

// Puts `regola` on the edit: each change the user makes passes what it adds
// through it (the cursor ends after what was inserted). A change with no undo
// step behind it is the program's (setText clears the steps) and stays whole.
void RegolaAggiunta(QLineEdit* edit, TRegolaAggiunta regola);

// The rule of a text edit: a text on one line. Each control character added
// (CR, LF, tab, DEL, C1) becomes one blank, as the lists draw it; what is
// typed is never a control character, so typing is unchanged.
void SuUnaRiga(QLineEdit* edit);

// From now on every one-line edit of the program gets SuUnaRiga before it is
// first shown, in every window, dialogs and grid cells included; an edit that
// has a rule of its own (a number edit, a spin box) keeps it.
void SuUnaRigaOvunque();
