#pragma once

#include <QKeySequence>
#include <QStringList>

#include <vector>

// The keys of the commands that a window offers on its toolbar and in its menu, by what the command says: a button or
// an item bears the key of its caption, whatever event it sends, and the help lists them from here.
struct CommandKey {
    // What the buttons and items that bear it say.
    QStringList captions;
    QKeySequence key;
    // What the help says of it.
    QString says;
};

const std::vector<CommandKey>& command_keys();
// The key of a command that says `caption` ("新增", "&A.新增", "新增\tCtrl+A" alike); empty where it has none.
QKeySequence command_key(const QString& caption);
// A button that a key clicks says so in this property, which holds the key; the help lists it from there.
inline constexpr char borne_key[] = "borne_key";
// From now on a key that a button or an item of the window in front bears is theirs wherever the cursor stands, though
// a field would keep it for itself (a text field selects all by Ctrl+A, and on some desktops moves to the end of its
// line by Ctrl+E and deletes by Ctrl+D), also from a list or a calendar that a field has open, which closes. A key that
// the window offers nothing by stays the field's.
void leave_command_keys_to_their_commands();
// From now on a key with Alt that nothing of the window takes types nothing in the field that has the cursor, where Qt
// would type its letter; Alt+↓ and the other keys without a letter stay the field's.
void type_nothing_by_alt_keys();
// The rows of the help's table of the keys that the buttons of `window` bear, those in sight: "| Ctrl+S | 保存 |".
QString keys_in_window(const QWidget& window);

// The help's table of them: a Markdown row "| Ctrl+S | 保存 |" for each.
QString command_key_rows();
