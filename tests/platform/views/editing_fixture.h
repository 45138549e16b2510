#pragma once

#include "platform/db/watch.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/layout.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

#include <QLineEdit>
#include <QPushButton>

// One DataWindow with a text and a button after it.
class w_test_editing final : public Window {
public:
    using Parameter = QString;

    explicit w_test_editing(const QString& definition)
        : Window({.title = "编辑", .size = {860, 320}}), view(named("dw_1", new DataWindow(definition))) {
        auto* button = new QPushButton("保存");
        when(button, &QPushButton::clicked, [this] { saves += view->accept_text(); });
        Column{Grow{view}, Row{named("sle_1", new QLineEdit), button}}.fill(this, 8);
        view->retrieve();
        view->set_read_only(false);
    }

    DataWindow* view;
    int saves = 0;
};

class EditingTest : public DatabaseTest {
protected:
    explicit EditingTest(const QString& definition) : dw(open(definition)) {}

    DataWindow& open(const QString& definition) {
        [[maybe_unused]] static const bool registered = register_window<w_test_editing>("w_test_editing");
        desk.open("w_test_editing", definition);
        desk.run([this] { desk.window()->resize(860, 320); });
        return desk.grid("dw_1");
    }

    int saves() const { return static_cast<w_test_editing*>(desk.window())->saves; }
    QString focus() const { return desk.window()->focusWidget()->objectName(); }
    QString typed(const QString& column) const {
        const QWidget* editor = dw.editor(column);
        return editor ? editor->property(editor->inherits("QComboBox") ? "currentText" : "text").toString()
                      : "(closed)";
    }
    void type_in(const QString& column, const QString& text, int row = 0) {
        desk.run([&] { dw.focus_on(column, row ? dw.row(row) : DataRow()); });
        desk.type(text);
    }

    // What the view paints right after `change`, and at the next painting once the program waits again; with the
    // statements run within the first painting and after it.
    struct Paintings {
        QImage first, next;
        int within = 0, after = 0;
    };
    Paintings painted_after(const std::function<void()>& change) {
        Paintings paintings;
        desk.run([&] {
            db::watch.before = [&] { ++(is_painting_now() ? paintings.within : paintings.after); };
            change();
            paintings.first = dw.grab().toImage();
        });
        desk.run([&] {
            db::watch.before = {};
            paintings.next = dw.grab().toImage();
        });
        return paintings;
    }

    Desk desk;
    DataWindow& dw;
};
