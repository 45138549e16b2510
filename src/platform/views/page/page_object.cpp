#include "platform/views/page/page_object.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/runtime/pictures.h"
#include "platform/views/cell_style.h"
#include "platform/views/print/printout.h"

#include <QMultiHash>
#include <QPainter>
#include <QRegularExpression>

namespace {

using Kind = PageObject::Kind;

QString field_text(const DataStore& store, const QString& name, const QString& mask, DataRow row) {
    const ColumnDef* column = store.definition().column(name);
    if (!column)
        throw unknown_column(store.definition(), name);
    if (column->password)
        return "******";
    if (column->check)
        return row[name].text() == column->check->first.text() ? "☑" : "□";
    if (!row)
        return {};
    return mask.isEmpty() ? row.shown(name) : format(row[name], mask);
}

// Room to write in, with spaces at which no line breaks.
QString as_blank(const QString& text, const ColumnDef* column) {
    const QChar space = QChar::Nbsp;
    if (text.trimmed().isEmpty())
        return QString(std::clamp(column ? column->length * 2 : 0, 16, 48), space);
    return QString(2, space) + text + QString(2, space);
}

// A {rule} in a text, or {{ for a brace.
const QRegularExpression& marks() {
    static const QRegularExpression rule(R"(\{\{|\{((?:[^{}'"]|'[^']*'|"[^"]*")+)\})");
    return rule;
}

QString fill_in(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope,
                std::vector<Blank>& blanks) {
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : marks().globalMatch(object.content)) {
        text += object.content.mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
        if (!match.hasCaptured(1)) {
            text += '{';
            continue;
        }
        const ColumnDef* column = store.definition().column(match.captured(1).trimmed());
        QString filled = column && column->compute.isEmpty() ? field_text(store, column->name, {}, row)
                                                             : store.fill_in(match.captured(), row, scope);
        const bool underlined = object.blanks && !(column && column->check);
        if (underlined)
            filled = as_blank(filled, column);
        blanks.push_back({int(text.size()), int(filled.size()), column ? column->name : QString(), underlined});
        text += filled;
    }
    return text + object.content.mid(done);
}

QColor ink_of(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope) {
    const QColor colour = rule_colour(store, object.colour, row, scope);
    return colour.isValid() ? colour : QColor(Qt::black);
}

// Why the office's own file does not show.
QString refusal_of_picture(const QString& file) {
    try {
        read_picture(file);
    } catch (const Error& refused) {
        return refused.text();
    }
    return "该文件无法读取，或者不是可以显示的图片。";
}

// A picture that the form names and that cannot be drawn leaves its place empty, and the print says so.
void paint_picture(QPainter& painter, const QRectF& at, const QString& name) {
    if (name.trimmed().isEmpty())
        return;
    if (!has_picture(name))
        return picture_not_printed(name, "找不到该图片文件。");
    const QString file = picture_file(name);
    const QPixmap pixmap = file.isEmpty() ? picture(name, {256, 256}) : QPixmap(file);
    if (pixmap.isNull())
        return picture_not_printed(name, refusal_of_picture(file));
    QRectF fitted({}, QSizeF(pixmap.size()).scaled(at.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(at.center());
    painter.drawPixmap(fitted, pixmap, pixmap.rect());
}

// A box with two heavy sides, where its shadow falls.
void paint_relief(QPainter& painter, const QRectF& at, const QString& style) {
    painter.drawRect(at);
    painter.setPen(style == "shadow" ? rule_pen(painter.pen().color(), 0.7) : rule_pen(Qt::darkGray, 0.5));
    painter.drawPolyline(
        QPolygonF{at.bottomLeft(), style == "lowered" ? at.topLeft() : at.bottomRight(), at.topRight()});
}

// All that a block of text is made of.
struct Laying {
    QString text;
    Lettering lettering;
    double width = 0;
    Align align = Align::automatic;
    bool wrap = false;
    std::vector<Blank> blanks;

    bool operator==(const Laying&) const = default;
};

// Breaking a paragraph into lines is the dearest part of a page, and the same paragraphs come back: a page is laid out
// to be split, then again to be painted, and the same clauses stand in every contract. Blocks are kept by what they are
// made of; when those kept since the last clearing hold more than `most_text`, the ones before are let go.
TextBlock laid_out(Laying laying) {
    constexpr qsizetype most_text = 200'000;
    struct Kept {
        Laying laying;
        TextBlock block;
    };
    using Shelf = QMultiHash<QString, Kept>;
    // Never destroyed: the blocks' fonts must not outlive the application.
    static auto& shelves = *new std::pair<Shelf, Shelf>;
    static qsizetype held = 0;
    const auto find = [&](const Shelf& shelf) -> std::optional<TextBlock> {
        for (auto kept = shelf.find(laying.text); kept != shelf.end() && kept.key() == laying.text; ++kept)
            if (kept->laying == laying)
                return kept->block;
        return {};
    };
    auto& [recent, older] = shelves;
    if (auto block = find(recent))
        return *block;
    std::optional<TextBlock> block = find(older);
    if (!block)
        block.emplace(laying.text, laying.lettering, laying.width, laying.align, laying.wrap, laying.blanks);
    if (held > most_text) {
        older = std::exchange(recent, {});
        held = 0;
    }
    held += laying.text.size();
    const QString text = laying.text;
    recent.insert(text, {std::move(laying), *block});
    return *block;
}

} // namespace

QString label_of(const Definition& layout, const QString& column) {
    const ColumnDef* found = layout.column(column);
    return !found ? QString() : found->label.isEmpty() ? found->tag : found->label;
}

QString description_of(const Definition& layout, const PageObject& object) {
    static const QRegularExpression colon(R"([:：]\s*$)");
    QString description = object.label.isEmpty() ? object.tag : object.label;
    if (description.isEmpty() && object.kind == Kind::column)
        description = label_of(layout, object.content);
    return description.remove(colon).trimmed();
}

bool is_shown(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope) {
    return rule_holds(store, object.visible, row, true, scope);
}

bool text_tells_page(const DataStore& store, const PageObject& object) {
    if (!object.colour.isEmpty() && store.tells_page(object.colour))
        return true;
    if (object.kind == Kind::compute)
        return store.tells_page(object.content);
    if (object.kind == Kind::text)
        for (const QRegularExpressionMatch& match : marks().globalMatch(object.content))
            if (match.hasCaptured(1) && store.tells_page(match.captured(1)))
                return true;
    return false;
}

bool has_text(const PageObject& object) {
    return object.kind == Kind::text || object.kind == Kind::column || object.kind == Kind::compute;
}

QRectF text_box(const PageObject& object, const QRectF& at) {
    const double inset = object.border.isEmpty() && object.background.isEmpty() ? 0 : std::min(0.8, at.width() / 8);
    return at.adjusted(inset, 0, -inset, 0);
}

Qt::Alignment vertical_alignment(const PageObject& object) {
    return object.wrap ? Qt::AlignTop : Qt::AlignVCenter;
}

TextBlock text_of(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope) {
    QString text;
    std::vector<Blank> blanks;
    bool figure = false;
    if (object.kind == Kind::text) {
        text = fill_in(store, object, row, scope, blanks);
    } else if (object.kind == Kind::column) {
        text = field_text(store, object.content, object.mask, row);
        figure = alignment_of(*store.definition().column(object.content)) & Qt::AlignRight;
    } else if (object.kind == Kind::compute) {
        const Value value = store.evaluate(object.content, row, scope);
        text =
            object.mask.isEmpty() ? store.fill_in('{' + object.content + '}', row, scope) : format(value, object.mask);
        figure = value.type() == Type::number;
    }
    const Lettering lettering{object.font,      object.size,      object.bold,    object.italic,
                              object.underline, object.strikeout, object.leading, ink_of(store, object, row, scope)};
    const Align align = object.align == Align::automatic && figure ? Align::right : object.align;
    return laid_out({text, lettering, text_box(object, object.at).width(), align, object.wrap, std::move(blanks)});
}

namespace {

// What an object draws of its own besides its text.
enum class Outline { none, line, underline, relief, box };

Outline outline_of(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope,
                   Value& border) {
    border = object.border.isEmpty() ? null : store.evaluate(object.border, row, scope);
    if (object.kind == Kind::line)
        return Outline::line;
    if (border == Value("underline"))
        return Outline::underline;
    if (border == Value("shadow") || border == Value("lowered") || border == Value("raised"))
        return Outline::relief;
    if (object.kind == Kind::box || border == Value("box") || border.flag())
        return Outline::box;
    return Outline::none;
}

bool only_data(const DataStore& store, const PageObject& object) {
    return object.preprinted && store.definition().overprint;
}

} // namespace

QRectF inked(const QRectF& at, const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope,
             const TextBlock* text) {
    const bool data_only = only_data(store, object);
    QRectF ink;
    Value border;
    if (!data_only &&
        (rule_colour(store, object.background, row, scope).isValid() ||
         outline_of(store, object, row, scope, border) != Outline::none ||
         (object.kind == Kind::picture && !store.fill_in(object.content, row, scope).trimmed().isEmpty())))
        ink = at.normalized();
    if (!has_text(object))
        return ink;
    const TextBlock laid = text ? *text : text_of(store, object, row, scope);
    const QRectF letters =
        laid.inked(text_box(object, at), vertical_alignment(object), data_only && object.kind == Kind::text);
    return letters.isNull() ? ink : ink.isNull() ? letters : ink | letters;
}

void paint_object(QPainter& painter, const QRectF& at, const DataStore& store, const PageObject& object, DataRow row,
                  const RuleScope& scope, const TextBlock* text) {
    const bool data_only = only_data(store, object);
    if (!data_only) {
        if (const QColor background = rule_colour(store, object.background, row, scope); background.isValid())
            painter.fillRect(at, background);
        painter.setPen(rule_pen(ink_of(store, object, row, scope), object.bold && !has_text(object) ? 0.5 : 0.2));
        painter.setBrush(Qt::NoBrush);
        Value border;
        switch (outline_of(store, object, row, scope, border)) {
        case Outline::line: painter.drawLine(at.topLeft(), at.bottomRight()); break;
        case Outline::underline: painter.drawLine(at.bottomLeft(), at.bottomRight()); break;
        case Outline::relief: paint_relief(painter, at, border.text()); break;
        case Outline::box: painter.drawRect(at); break;
        case Outline::none: break;
        }
        if (object.kind == Kind::picture)
            paint_picture(painter, at, store.fill_in(object.content, row, scope));
    }
    if (!has_text(object))
        return;
    const TextBlock laid = text ? *text : text_of(store, object, row, scope);
    if (data_only && object.kind == Kind::text)
        laid.paint_blanks(painter, text_box(object, at), vertical_alignment(object));
    else
        laid.paint(painter, text_box(object, at), vertical_alignment(object));
}
