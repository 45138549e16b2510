#include "platform/views/editors/editor.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/typed.h"
#include "platform/runtime/look.h"
#include "platform/views/cell_style.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOption>

Editor::Kind Editor::kind_for(const ColumnDef& column, bool in_grid) {
    if (column.check)
        return Kind::check;
    if (column.radio && !in_grid)
        return Kind::radio;
    if (!column.list.isEmpty() || !column.values.empty())
        return Kind::drop_down;
    if (column.type == Type::datetime)
        return Kind::date;
    return column.lines > 1 ? Kind::lines : Kind::line;
}

Editor* Editor::make(DataWindow& host, const ColumnDef& column, bool in_grid, QWidget* parent) {
    Editor* editor = nullptr;
    switch (kind_for(column, in_grid)) {
    case Kind::line: editor = make_line_editor(host, column, in_grid); break;
    case Kind::lines: editor = make_lines_editor(host, column, in_grid); break;
    case Kind::date: editor = make_date_editor(host, column, in_grid); break;
    case Kind::check: editor = make_check_editor(host, column); break;
    case Kind::radio: editor = make_radio_editor(host, column); break;
    case Kind::drop_down: editor = make_drop_down_editor(host, column, in_grid); break;
    }
    editor->widget()->setParent(parent);
    editor->widget()->setObjectName(column.name);
    // Tab is its owner's business, who knows the order and what is protected.
    editor->widget()->setFocusPolicy(Qt::ClickFocus);
    return editor;
}

bool Editor::composes(const ColumnDef& column, bool in_grid) {
    switch (kind_for(column, in_grid)) {
    case Kind::drop_down: return true;
    case Kind::line:
    case Kind::lines: return column.type == Type::text;
    case Kind::date:
    case Kind::check:
    case Kind::radio: return false;
    }
    return false;
}

Editor::Editor(QWidget* widget, DataWindow& host, const ColumnDef& column, bool in_grid)
    : host_(host), column_(column), in_grid_(in_grid), widget_(widget), kind_(kind_for(column, in_grid)) {}

void Editor::follow(DataRow row) {
    const bool composed = composes();
    const ColumnDef* column = host_.definition().column(column_.name);
    if (!column)
        row = {};
    else if (*column != column_)
        column_ = *column;

    const Value held = row ? row[column_.name] : null;
    const bool editable = row && host_.is_editable(row, column_.name);
    const bool keep_typed = row == row_ && held == held_ && editable && editable_ && pending();
    row_ = row;
    held_ = held;
    editable_ = editable;
    apply_style();
    if (!keep_typed)
        load();
    // The input method asks only as the keyboard comes, and would go on composing into a cell that no longer takes it.
    if (composes() != composed && widget_->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

bool Editor::is_behind() const {
    return row_ && host_.has_column(column_.name) && row_[column_.name] != held_;
}

void Editor::set_active(bool on) {
    if (std::exchange(active_, on) != on && !pending())
        load();
}

void Editor::apply_style() {
    const CellStyle style = row_ ? cell_style(host_, column_, row_) : CellStyle();
    const QColor usual = editable_ ? QColor(Qt::white) : look::read_only;
    const QColor text = style.colour.isValid() ? style.colour : look::text;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, style.background.isValid() ? style.background : usual);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    if (palette != widget_->palette())
        widget_->setPalette(palette);
    if (QFont font = widget_->font(); font.bold() != style.bold) {
        font.setBold(style.bold);
        widget_->setFont(font);
    }
}

void Editor::look_as_read(QStyleOption& option) const {
    if (!editable_)
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
}

Value Editor::parsed(const QString& text) const {
    const Value value = read_typed(column_.upper ? text.toUpper() : text, column_.type, column_.label,
                                   column_.mask.contains(u'h', Qt::CaseInsensitive));
    // Rounding it to the places that the column keeps would store what nobody typed: 7.5 成 as 8 成, a ratio of 0.001
    // as 0.00.
    require_places(text, column_.type, column_.places, column_.label);
    return value;
}

namespace {

// The width that suits the column's values.
int natural_width(const ColumnDef& column, Editor::Kind kind, const QFontMetrics& metrics) {
    double characters = std::clamp(column.length > 0 ? column.length : 20, 12, 20);
    if (column.width > 0)
        characters = column.width;
    else if (kind == Editor::Kind::drop_down)
        characters = 16;
    else if (column.type == Type::datetime)
        characters = column.mask.contains(u'h') ? 21 : 14;
    else if (column.type == Type::number)
        characters = column.places > 0 ? 13 : 8;
    return qRound(characters * metrics.horizontalAdvance(u'0')) + 12;
}

// A text of up to so many characters is a code, a number or an identity, which is read whole; a longer one is free
// text, of which a narrow field may show the start.
constexpr int short_text = 30;

// As Qt sizes a check box or a radio button with that text.
QSize button_size(QStyle::ContentsType type, const QString& text, const QWidget& parent) {
    QStyleOptionButton option;
    option.initFrom(&parent);
    option.text = text;
    const QSize room = parent.style()->itemTextRect(parent.fontMetrics(), {}, Qt::TextShowMnemonic, false, text).size();
    return parent.style()->sizeFromContents(type, &option, room, nullptr);
}

} // namespace

EditorRoom editor_room(const ColumnDef& column, bool in_grid, const QWidget& parent) {
    const Editor::Kind kind = Editor::kind_for(column, in_grid);
    const int natural = natural_width(column, kind, parent.fontMetrics()), line = line_height(&parent);
    const QSizePolicy wide(QSizePolicy::Expanding, QSizePolicy::Fixed);
    switch (kind) {
    case Editor::Kind::line:
    case Editor::Kind::date: {
        const int least = column.type == Type::text ? 80 : column.type == Type::number ? 96 : natural;
        const bool short_value = column.type == Type::text && column.length > 0 && column.length <= short_text;
        const int whole = short_value ? column.length * parent.fontMetrics().horizontalAdvance(u'0') + 12 : 0;
        return {{natural, line}, {std::min(natural, least), line}, wide, 0, std::min(natural, whole)};
    }
    case Editor::Kind::drop_down: return {{natural, line}, {std::min(natural, 96), line}, wide};
    case Editor::Kind::lines: {
        const auto high = [&](int lines) { return lines * (parent.fontMetrics().lineSpacing() + 1) + 8; };
        return {{natural, high(column.lines)},
                {80, high(std::min(column.lines, 3))},
                {QSizePolicy::Expanding, column.lines > 5 ? QSizePolicy::Expanding : QSizePolicy::Fixed}};
    }
    case Editor::Kind::check: {
        const QSize size = button_size(QStyle::CT_CheckBox, column.label, parent);
        return {size, size, {QSizePolicy::Fixed, QSizePolicy::Fixed}, line};
    }
    case Editor::Kind::radio: {
        QSize size(0, 0);
        for (const auto& entry : column.values) {
            const QSize button = button_size(QStyle::CT_RadioButton, entry.second, parent);
            size = {size.width() + (size.width() > 0 ? radio_spacing : 0) + button.width(),
                    std::max(size.height(), button.height())};
        }
        return {size, size, {QSizePolicy::Fixed, QSizePolicy::Fixed}, line};
    }
    }
    return {};
}

bool is_ticked(const ColumnDef& column, const Value& value) {
    return !value.is_null() && value == column.check->first.as(value.type());
}

int line_height(const QWidget* widget) {
    return widget->fontMetrics().height() + 6;
}

bool is_drop_down_key(const QKeyEvent& key) {
    return (key.key() == Qt::Key_F4 && !key.modifiers()) ||
           (key.key() == Qt::Key_Down && key.modifiers() & Qt::AltModifier);
}

bool is_typing_key(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void answer_for(QWidget& shows, const QWidget& asked, QInputMethodQueryEvent& query) {
    QApplication::sendEvent(&shows, &query);
    const QPoint offset = asked.mapFromGlobal(shows.mapToGlobal(QPoint()));
    for (const auto place : {Qt::ImCursorRectangle, Qt::ImAnchorRectangle, Qt::ImInputItemClipRectangle})
        if (query.queries() & place)
            query.setValue(place, query.value(place).toRectF().translated(offset));
    query.accept();
}
