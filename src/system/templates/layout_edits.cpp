#include "system/templates/layout_edits.h"

#include "platform/views/page/page_object.h"
#include "platform/views/print/paper.h"

#include <QRegularExpression>

namespace {

using Kind = PageObject::Kind;

const QString never = "1 = 0";
const QString never_and = never + " and (";

// A rule that yields `text`.
QString quoted(QString text) {
    static const QRegularExpression special(R"(['"{}~\\])");
    return "'" + text.remove(special) + "'";
}

// Each {column} becomes a rule that yields the column's label, in one pass over the text.
QString with_labels(const Definition& layout, const QString& text) {
    static const QRegularExpression mark(R"(\{\s*(\w+)\s*\})");
    QString labelled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text)) {
        if (const QString label = label_of(layout, match.captured(1)); !label.isEmpty()) {
            labelled += text.mid(done, match.capturedStart() - done) + "{" + quoted(label) + "}";
            done = match.capturedEnd();
        }
    }
    return labelled + text.mid(done);
}

} // namespace

bool is_field(const PageObject& object) {
    return object.kind == Kind::column || object.kind == Kind::compute ||
           (object.kind == Kind::text && object.content.contains('{'));
}

bool is_switched_on(const PageObject& object) {
    return object.visible != "0" && object.visible != never && !object.visible.startsWith(never_and);
}

void switch_on(PageObject& object, bool on) {
    QString& rule = object.visible;
    if (on == is_switched_on(object))
        return;
    if (on)
        rule = rule.startsWith(never_and) ? rule.mid(never_and.size()).chopped(1) : QString();
    else
        rule = rule.isEmpty() ? never : never_and + rule + ")";
}

void shift_on_paper(Definition& layout, QPointF by) {
    // The bands keep their heights this way, and the pages break where they did.
    layout.paper.margins += QMarginsF(by.x(), by.y(), -by.x(), -by.y());
}

QPointF inside_margins(const Definition& layout, QPointF at, QSizeF size) {
    const Paper& paper = layout.paper;
    const QSizeF room = sheet_size(paper).shrunkBy(paper.margins) / (paper.zoom > 0 ? paper.zoom / 100.0 : 1);
    const double below_header =
        room.height() - layout.bands[static_cast<int>(Band::header)] - layout.bands[static_cast<int>(Band::footer)];
    return {std::max(0.0, std::min(at.x(), room.width() - size.width())),
            std::max(0.0, std::min(at.y(), below_header - size.height()))};
}

void keep_positions(Definition& layout, const Definition& adjusted) {
    layout.paper = adjusted.paper;
    for (const PageObject& placed : adjusted.objects) {
        if (PageObject* object = layout.object(placed.name)) {
            object->at = placed.at;
            switch_on(*object, is_switched_on(placed));
        }
    }
}

Definition specimen_of(Definition layout) {
    for (PageObject& object : layout.objects) {
        if (!is_field(object) || object.at.width() == 0)
            continue;
        if (is_switched_on(object))
            object.visible.clear();
        if (object.kind == Kind::text) {
            object.content = with_labels(layout, object.content);
            continue;
        }
        const ColumnDef* column = layout.column(object.content);
        if (object.align == Align::automatic && column && column->type == Type::number)
            object.align = Align::right;
        // As a rule, since pre-printed paper gets no plain text.
        const QString description = description_of(layout, object);
        object.content = quoted(description.isEmpty() ? object.name : description);
        // Named so where it is refused.
        object.label = description;
        object.kind = Kind::compute;
        object.mask.clear();
    }
    return layout;
}

namespace {

double tenths(double millimetres) {
    return std::round(millimetres * 10) / 10;
}

} // namespace

void line_up(Definition& layout, const QStringList& names, const QString& how) {
    std::vector<PageObject*> objects;
    for (const QString& name : names)
        if (PageObject* object = layout.object(name))
            objects.push_back(object);
    if (objects.size() < 2)
        return;
    const QRectF first = objects[0]->at;
    const bool spacing = how == "hs" || how == "vs";
    if (spacing && objects.size() < 3)
        return;
    const QRectF second = objects[1]->at;
    const double gap_across = second.left() - first.right(), gap_down = second.top() - first.bottom();
    for (std::size_t i = spacing ? 2 : 1; i < objects.size(); ++i) {
        QRectF& at = objects[i]->at;
        const QRectF before = objects[i - 1]->at;
        if (how == "l")
            at.moveLeft(first.left());
        else if (how == "r")
            at.moveLeft(first.right() - at.width());
        else if (how == "t")
            at.moveTop(first.top());
        else if (how == "b")
            at.moveTop(first.bottom() - at.height());
        else if (how == "hc")
            at.moveTop(tenths(first.center().y() - at.height() / 2));
        else if (how == "vc")
            at.moveLeft(tenths(first.center().x() - at.width() / 2));
        else if (how == "h" || how == "hv")
            at.setWidth(first.width());
        if (how == "v" || how == "hv")
            at.setHeight(first.height());
        else if (how == "hs")
            at.moveLeft(tenths(before.right() + gap_across));
        else if (how == "vs")
            at.moveTop(tenths(before.bottom() + gap_down));
    }
}

QString free_name(const Definition& layout, const QString& stem) {
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!layout.object(name) && !layout.column(name))
            return name;
    }
}

PageObject computed_copy(const Definition& layout, const PageObject& field) {
    // Down and across, where every copy of the field lands until it is moved.
    constexpr double offset = 3.5;
    PageObject copy = field;
    copy.name = free_name(layout, field.name + "_");
    copy.label = description_of(layout, field);
    copy.kind = Kind::compute;
    copy.band = Band::detail;
    copy.at.translate(offset, offset);
    copy.underline = copy.italic = false;
    copy.background.clear();
    copy.visible.clear();
    copy.preprinted = false;
    copy.new_page = copy.with_next = false;
    return copy;
}
