#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <gmock/gmock.h>

#include "controls/inputs/caption.h"
#include "controls/inputs/drop_down_list.h"
#include "controls/inputs/edits.h"
#include "controls/inputs/field_look.h"
#include "controls/inputs/indicators.h"
#include "controls/inputs/radio_button.h"
#include "platform/core/error.h"

namespace {

void type_over(QLineEdit& field, const QString& keys) {
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, keys);
}

// Keys, each with its character, as a keyboard of any script sends them.
void press_keys(QWidget& field, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(&field, &press);
    }
}

QColor background_of(QWidget& field) {
    return field.grab().toImage().pixelColor(field.width() - 4, 3);
}

TEST(TextBox, ReportsAChangeOnceAndOnlyTheOperators) {
    uo_xp_textbox box("a1");
    box.of_uppercase(true);
    QStringList reported;
    box.ue_modified = [&] { reported << box.text(); };

    box.of_text("B2");
    QTest::keyClick(&box, Qt::Key_Return);
    type_over(box, "c3");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return);
    box.of_uppercase(false);
    type_over(box, "d4");
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &leaving);

    EXPECT_EQ(reported, QStringList({"C3", "d4"}));
}

// A limit counts as a column does, 一个汉字算两个, however the text comes: typed, composed, pasted or set.
TEST(TextBox, TakesNoMoreThanItsColumnHolds) {
    enum Way { typed, composed, pasted_at_the_caret, set };
    const struct {
        Way way;
        QString text;
        QString held;
    } cases[] = {
        {typed, "abcd", "abcd"},
        {typed, "abcde", "abcd"},
        {typed, "一二", "一二"},
        {typed, "一二三", "一二"},
        {typed, "a一b", "a一b"},
        {typed, "a一二", "a一"},
        {composed, "一二", "一二"},
        {composed, "一二三", "一二"},
        {composed, "ab一", "ab一"},
        {composed, "abc一", "abc"},
        {pasted_at_the_caret, "一", "x一z"},
        {pasted_at_the_caret, "一二", "x一z"},
        {set, "一二三", "一二"},
        {set, "𠀀𠀀𠀀", "𠀀𠀀"},
    };
    for (const auto& [way, text, held] : cases) {
        SCOPED_TRACE(text.toStdString());
        uo_xp_textbox box;
        box.of_limit(4);
        if (way == typed) {
            press_keys(box, text);
        } else if (way == composed) {
            QInputMethodEvent composing("pinyin", {}), committed;
            committed.setCommitString(text);
            QApplication::sendEvent(&box, &composing);
            QApplication::sendEvent(&box, &committed);
        } else if (way == pasted_at_the_caret) {
            box.setText("xz");
            box.setCursorPosition(1);
            box.insert(text);
        } else {
            box.setText(text);
        }
        EXPECT_EQ(box.text(), held);
    }

    uo_xp_textbox upper("一二三ab");
    upper.of_uppercase(true);
    upper.of_limit(5);
    EXPECT_EQ(upper.text(), "一二");
    upper.of_limit(0);
    upper.clear();
    press_keys(upper, "一二三ab");
    EXPECT_EQ(upper.text(), "一二三AB");
}

TEST(TextBox, ShowsThatItIsLockedAndComesBackEditableInItsOwnColour) {
    uo_xp_textbox box("1");
    box.of_backcolor(Qt::yellow);
    box.of_readonly(true);
    QTest::keyClicks(&box, "2");
    EXPECT_EQ(background_of(box), QColor(240, 232, 216));

    box.of_enabled(false);
    box.of_enabled(true);
    QTest::keyClicks(&box, "3");
    EXPECT_EQ(box.text(), "13");
    EXPECT_EQ(background_of(box), QColor(Qt::yellow));
}

TEST(EditMask, TakesOnlyWhatItsMaskAllows) {
    const struct {
        Type type;
        const char *mask, *keys, *shown;
        Value value;
    } cases[] = {
        {Type::number, "###", "1a2.345", "123", 123},
        {Type::number, "###", "0", "0", 0},
        {Type::number, "###", "", "", null},
        {Type::number, "#,###.00", "-1234.567", "-1,234.56", Value(-123456) / 100},
        {Type::text, "!!-##", "ab1x2", "AB-12", "AB-12"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.keys);
        uo_xp_editmask field(each.mask, each.type);
        type_over(field, each.keys);
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.text(), each.shown);
        EXPECT_EQ(field.value(), each.value);
    }
}

TEST(EditMask, KeepsItsMaskWhenGivenAnUnusableOneButIsEmptied) {
    uo_xp_editmask field("##");
    field.set_value(7);
    EXPECT_FALSE(field.of_setmask(Type::number, "yyyy"));
    QTest::keyClicks(&field, "123");
    EXPECT_EQ(field.text(), "12");
}

TEST(DateField, HoldsADateOrNoneAndKeepsWhatIsNoDateToBeMended) {
    const QDate before(2024, 1, 15);
    const struct {
        const char *keys, *shown;
        std::optional<QDate> date;
    } cases[] = {
        {"20240229", "2024-02-29", QDate(2024, 2, 29)},
        {"2024-3-1", "2024-03-01", QDate(2024, 3, 1)},
        {"2024-12-31", "2024-12-31", QDate(2024, 12, 31)},
        {"20230229", "2023-02-29", std::nullopt},
        {"2024", "2024--", std::nullopt},
        {"00000000", "0000-00-00", std::nullopt},
        {"0", "0--", std::nullopt},
        {"", "", QDate()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.keys);
        uo_xp_editdatemask field(before);
        type_over(field, each.keys);
        for (const char* when : {"read by a shortcut, before the field is left", "after Enter"}) {
            SCOPED_TRACE(when);
            if (each.date)
                EXPECT_EQ(field.date(), *each.date);
            else
                EXPECT_THROW(field.date(), Refusal);
            QTest::keyClick(&field, Qt::Key_Return);
        }
        EXPECT_EQ(field.text(), each.shown);
        // Esc gives up what is no date.
        QTest::keyClick(&field, Qt::Key_Escape);
        EXPECT_EQ(field.date(), each.date.value_or(before));
    }
}

// What the operator sees is what the field holds: a letter typed over a date takes nothing away.
TEST(DateField, KeepsItsDateWhenALetterIsTypedOverIt) {
    for (const char* mask : {"yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss"}) {
        SCOPED_TRACE(mask);
        uo_xp_editmask field(mask, Type::datetime);
        field.set_value(DateTime(QDate(2024, 1, 15), QTime(0, 0)));
        const QString shown = field.text();
        QFocusEvent arriving(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &arriving);
        field.selectAll();
        QTest::keyClicks(&field, "ab*");
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.text(), shown);
        EXPECT_EQ(field.value().date(), QDate(2024, 1, 15));
    }
}

TEST(DateField, TakesATimeOfDayWhereItsMaskHasOne) {
    uo_xp_editmask field("yyyy-mm-dd hh:mm:ss", Type::datetime);
    type_over(field, "2025-01-01 00:00:00");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.value(), Value(DateTime(QDate(2025, 1, 1), QTime(0, 0))));
    type_over(field, "2025-12-31 23:59:59");
    EXPECT_EQ(field.value(), Value(DateTime(QDate(2025, 12, 31), QTime(23, 59, 59))));
    EXPECT_EQ(field.text(), "2025-12-31 23:59:59");
    type_over(field, "2025-12-31 24:00:00");
    EXPECT_THROW(field.value(), Refusal);
}

TEST(DateField, TabbedIntoIsTypedOverFromItsFirstDigit) {
    uo_xp_editdatemask field(QDate(2024, 1, 15));
    QFocusEvent arriving(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &arriving);
    QTest::keyClicks(&field, "2025");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), "2025-01-15");
    EXPECT_EQ(field.date(), QDate(2025, 1, 15));
}

// A composition would stand in a date's or a number's text; they take digits from the keys, and Chinese only a text.
TEST(MaskedField, OnlyATextTakesAnInputMethod) {
    const struct {
        const char* mask;
        Type type;
        bool takes;
    } cases[] = {
        {"yyyy-mm-dd", Type::datetime, false},
        {"yyyy-mm-dd hh:mm:ss", Type::datetime, false},
        {"#,##0.00", Type::number, false},
        {"xxxxxx", Type::text, true},
    };
    for (const auto& [mask, type, takes] : cases) {
        SCOPED_TRACE(mask);
        uo_xp_editmask field(mask, type);
        type_over(field, type == Type::datetime ? "2026-12-30" : "30");
        const QString before = field.text();
        field.setCursorPosition(8);
        QInputMethodQueryEvent asked(Qt::ImEnabled);
        QApplication::sendEvent(&field, &asked);
        EXPECT_EQ(asked.value(Qt::ImEnabled).toBool(), takes);
        QInputMethodEvent composing("jintian", {}), committed;
        committed.setCommitString("今天");
        QApplication::sendEvent(&field, &composing);
        QApplication::sendEvent(&field, &committed);
        EXPECT_EQ(field.text().contains("今天"), takes) << field.text().toStdString();
        if (!takes) {
            EXPECT_EQ(field.text(), before);
        }
    }
}

// A field that cannot be typed into would show the candidates of a word that it never takes.
TEST(Fields, OnlyOneThatTakesTypedTextAsksForAnInputMethod) {
    const auto locked_box = [] {
        auto* box = new uo_xp_textbox("砖混");
        box->of_readonly(true);
        return box;
    };
    const auto locked_mask = [] {
        auto* field = new uo_xp_editmask("xxxxxx", Type::text);
        field->of_text("砖混");
        field->of_readonly(true);
        return field;
    };
    const std::tuple<const char*, std::function<QWidget*()>, bool> cases[] = {
        {"a text box", [] { return new uo_xp_textbox("砖混"); }, true},
        {"a read-only text box", locked_box, false},
        {"a read-only text under a mask", locked_mask, false},
        {"a list that takes typing",
         [] {
             return new uo_xpddlb({"砖混", "框架"});
         },
         true},
        {"a list to pick from only",
         [] {
             return new uo_xpddlb({"砖混", "框架"}, uo_xpddlb::pick_only);
         },
         false},
    };
    for (const auto& [what, make, takes] : cases) {
        SCOPED_TRACE(what);
        const std::unique_ptr<QWidget> field(make());
        QInputMethodQueryEvent asked(Qt::ImEnabled);
        QApplication::sendEvent(field.get(), &asked);
        EXPECT_EQ(asked.value(Qt::ImEnabled).toBool(), takes);
        // A list that is only picked from goes to an entry by the letters typed, as it would by keys.
        auto* line = qobject_cast<QLineEdit*>(field.get());
        if (!line)
            continue;
        const QString before = line->text();
        QInputMethodEvent committed;
        committed.setCommitString("框架");
        QApplication::sendEvent(line, &committed);
        EXPECT_EQ(line->text(), takes ? before + "框架" : before);
    }
}

TEST(Caption, TakesTheRoomOfALabelOfItsTextAndLooksTheSame) {
    for (const QString text : {"认购项目：", "—", "Tom & Jerry", "x", "مرحبا"}) {
        SCOPED_TRACE(text.toStdString());
        QLabel label(text);
        label.setTextFormat(Qt::PlainText);
        Caption caption(text);
        EXPECT_EQ(caption.sizeHint(), label.sizeHint());
        EXPECT_EQ(caption.minimumSizeHint(), label.minimumSizeHint());
        EXPECT_EQ(caption.sizePolicy(), label.sizePolicy());
        for (const bool enabled : {true, false}) {
            label.setEnabled(enabled);
            caption.setEnabled(enabled);
            for (QWidget* each : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&caption)})
                each->resize(label.sizeHint() + QSize(9, 10));
            EXPECT_EQ(caption.grab().toImage(), label.grab().toImage()) << enabled;
        }
    }
}

TEST(DropDownList, ReportsTheOperatorsChoiceOnlyAndNeverGrowsByTyping) {
    uo_xpddlb list({"c", "a", "b"});
    QStringList chosen;
    list.selectionchanged = [&] { chosen << list.text(); };
    list.setCurrentIndex(1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(chosen, QStringList{"b"});

    type_over(*list.lineEdit(), "xyz");
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(list.text(), "xyz");
    EXPECT_EQ(list.count(), 3);
}

// Opened with nothing picked, or the blank item, the list's first ↓, Home, PageDown or PageUp marks the first item and
// its first End the last; its first ↑ marks the first from nothing, as Qt's list does, and the last from the blank
// item, which stands below it; from a pick they go on from it.
TEST(DropDownList, OpenedOnNothingItsArrowsStartFromTheEnds) {
    const struct {
        int picked;
        Qt::Key key;
        const char* taken;
    } cases[] = {{-1, Qt::Key_Down, "1号楼"},  {-1, Qt::Key_Up, "1号楼"},       {3, Qt::Key_Down, "1号楼"},
                 {3, Qt::Key_Up, "3号楼"},     {1, Qt::Key_Down, "3号楼"},      {1, Qt::Key_Up, "1号楼"},
                 {-1, Qt::Key_Home, "1号楼"},  {-1, Qt::Key_End, "3号楼"},      {3, Qt::Key_Home, "1号楼"},
                 {3, Qt::Key_End, "3号楼"},    {-1, Qt::Key_PageDown, "1号楼"}, {-1, Qt::Key_PageUp, "1号楼"},
                 {3, Qt::Key_PageUp, "1号楼"}, {2, Qt::Key_Home, "1号楼"},      {2, Qt::Key_PageUp, "1号楼"}};
    for (const auto& [picked, key, taken] : cases) {
        SCOPED_TRACE(testing::Message() << picked << " " << std::unique_ptr<char[]>(QTest::toString(key)).get());
        uo_xpddlb list({"1号楼", "2号楼", "3号楼", ""}, uo_xpddlb::pick_only);
        list.setCurrentIndex(picked);
        list.show();
        QApplication::setActiveWindow(&list);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(list.view()->isVisible());
        QTest::keyClick(list.view(), key);
        QTest::keyClick(list.view(), Qt::Key_Return);
        EXPECT_EQ(list.text(), taken);
    }
}

TEST(DropDownList, IsAsWideAsItsWidestItemLikeAListThatAdjustsToItsContents) {
    const QString long_name = "北京市朝阳区望京街道第一百零八号楼项目销售中心";
    const struct {
        const char* what;
        QStringList items;
        uo_xpddlb::Entry entry;
        bool picture, placeholder;
        int least = 0;
    } cases[] = {
        {"empty", {}, uo_xpddlb::pick_only, false, false},
        {"short", {"按日", "按月", "按年"}, uo_xpddlb::pick_only, false, false},
        {"editable", {"按日", "合同签订日期"}, uo_xpddlb::allowedit, false, false},
        {"pictures", {"按日", "合同签订日期"}, uo_xpddlb::pick_only, true, false},
        {"placeholder", {"a"}, uo_xpddlb::pick_only, false, true},
        {"too long", {"a", long_name + long_name}, uo_xpddlb::pick_only, false, false},
        {"at least 12 across", {"财务部"}, uo_xpddlb::pick_only, false, false, 12},
        {"at least 12 across, with pictures", {"财务部"}, uo_xpddlb::pick_only, true, false, 12},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        uo_xpddlb list(each.items, each.entry);
        QComboBox plain;
        plain.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        plain.setEditable(each.entry == uo_xpddlb::allowedit);
        plain.addItems(each.items);
        for (QComboBox* both : {static_cast<QComboBox*>(&list), &plain}) {
            if (each.picture)
                both->setItemIcon(0, QApplication::style()->standardIcon(QStyle::SP_FileIcon));
            if (each.placeholder)
                both->setPlaceholderText(long_name);
            both->setMinimumContentsLength(each.least);
        }
        const int line = list.fontMetrics().height();
        EXPECT_EQ(list.sizeHint().width(), std::clamp(plain.sizeHint().width() + 6, 5 * line, 16 * line));
    }
}

TEST(DropDownList, WidensInItsRowWhenALongerItemComes) {
    QWidget row;
    auto* list = new uo_xpddlb({"按日"}, uo_xpddlb::pick_only);
    (new QHBoxLayout(&row))->addWidget(list);
    row.show();
    QApplication::processEvents();
    const int before = list->width();
    list->addItem("合同签订日期与付款日期");
    QApplication::processEvents();
    EXPECT_GT(list->width(), before);
}

TEST(FieldLook, AFieldsFrameLooksAsItsStrokeWould) {
    for (const QSize size : {QSize(3, 3), QSize(20, 8), QSize(161, 23)})
        for (const QPoint offset : {QPoint(0, 0), QPoint(7, 3)}) {
            QWidget field;
            field.resize(size);
            QImage drawn(size + QSize(10, 10), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(field_look::background);
            QImage stroked = drawn;
            {
                QPainter painter(&drawn);
                painter.translate(offset);
                field_look::draw_frame(painter, field);
            }
            {
                QPainter painter(&stroked);
                painter.translate(offset);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(field_look::frame);
                painter.drawRect(QRectF(field.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
            }
            EXPECT_EQ(drawn, stroked) << size.width() << "x" << size.height() << " at " << offset.x();
        }
}

TEST(RadioButton, ItsHandlerFindsTheGroupSettledAndArrowsGoRound) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    std::vector<uo_xpradiobutton*> radios;
    QStringList seen;
    const auto note_checks = [&] {
        QString checks;
        for (auto* radio : radios)
            checks += radio->isChecked() ? radio->text() : "";
        seen << checks;
    };
    for (const QString name : {"a", "b", "c", "X"}) {
        radios.push_back(new uo_xpradiobutton(name, note_checks, name == "a" || name == "X"));
        auto* own_parent = new QGroupBox;
        (new QHBoxLayout(own_parent))->addWidget(radios.back());
        row->addWidget(own_parent);
    }
    radios[3]->rb_group = 1;
    window.show();

    radios[1]->click();
    radios[1]->click();
    QTest::keyClick(radios[1], Qt::Key_Right);
    QTest::keyClick(radios[2], Qt::Key_Down);
    radios[2]->setEnabled(false);
    QTest::keyClick(radios[0], Qt::Key_Up);
    EXPECT_EQ(seen, QStringList({"bX", "bX", "cX", "aX", "bX"}));
}

// Tab stops on each button of a group, so the cursor may stand on one that is not checked: an arrow moves the choice
// from the checked one, as 财务收款's 入会, 预约 and 销售 with 预约 checked and the cursor on 入会.
TEST(RadioButton, AnArrowMovesTheChoiceOnFromTheCheckedButtonWhereverTheCursorIs) {
    for (const auto& [key, expected] :
         std::vector<std::pair<Qt::Key, QString>>{{Qt::Key_Right, "销售"}, {Qt::Key_Left, "入会"}}) {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        std::vector<uo_xpradiobutton*> radios;
        for (const QString name : {"入会", "预约", "销售"})
            row->addWidget(radios.emplace_back(new uo_xpradiobutton(name, {}, name == "预约")));
        window.show();
        radios[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(radios[0], key);
        const auto checked = std::ranges::find_if(radios, &QAbstractButton::isChecked);
        ASSERT_NE(checked, radios.end());
        EXPECT_EQ((*checked)->text(), expected);
    }
}

TEST(ProgressBar, FillsItsShareAndNoMore) {
    uo_prgbar bar;
    bar.resize(200, 20);
    bar.max = 3;
    const auto filled_at = [&](int x) {
        const QImage image = bar.grab().toImage();
        return image.pixelColor(x, 10) != Qt::white || image.pixelColor(x + 3, 10) != Qt::white;
    };
    bar.of_setvalue(2);
    EXPECT_EQ(bar.percent(), 67);
    EXPECT_TRUE(filled_at(110));
    EXPECT_FALSE(filled_at(145));
    bar.of_setvalue(9);
    EXPECT_EQ(bar.percent(), 100);
    EXPECT_TRUE(filled_at(190));
}

} // namespace
