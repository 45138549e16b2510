#include "platform/runtime/input_place.h"

#include <QApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <gtest/gtest.h>

// An input method shows the candidates of a word being typed where Qt says that the field stands in its window.
TEST(InputPlace, the_candidates_follow_a_field_that_what_holds_it_moves) {
    keep_candidates_beside_the_field();
    QWidget window;
    auto* form = new QWidget(&window);
    auto* field = new QLineEdit(form);
    form->setGeometry(0, 300, 400, 100);
    field->move(10, 20);
    window.resize(400, 500);
    window.show();
    window.activateWindow();
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    const auto place = [] { return QGuiApplication::inputMethod()->inputItemTransform().map(QPoint()); };
    EXPECT_EQ(place(), QPoint(10, 320));

    form->move(0, 40); // a list above the form folds away as the form is filled
    EXPECT_EQ(place(), QPoint(10, 60));
    form->resize(400, 200);
    EXPECT_EQ(place(), QPoint(10, 60));
    field->move(10, 0);
    EXPECT_EQ(place(), QPoint(10, 40));
}
