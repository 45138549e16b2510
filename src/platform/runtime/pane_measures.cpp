#include "platform/runtime/layout_widgets.h"

#include "platform/runtime/focus_reasons.h"

#include <QApplication>
#include <QSet>
#include <algorithm>

// What each pane of a splitter that yields needs, and what it can do without: measured as its layout measures it, its
// lists and fields set for the asking and set back (`measured`): its least, all its lists keeping their least rows and
// its fields their lines; its floor, a row of each list with its headings and totals and the bar of its fields; its
// held room, each list keeping the rows that it holds, five at most and one at least. None of that reads what the last
// squeeze left, only the rows that the lists hold and the room that their rows and fields take. How the panes share
// the room on these measures is in yielding_room.cpp.

namespace layout_widgets {

namespace {

// Whether `inner` stands in fields that scroll within `pane`: a list there keeps its rows, which would else have them
// scroll the less, and so keep rows again.
bool in_fields(const QWidget& inner, const QWidget& pane) {
    for (const QWidget* outer = inner.parentWidget(); outer && outer != &pane; outer = outer->parentWidget())
        if (dynamic_cast<const Scroller*>(outer))
            return true;
    return false;
}

// The rows that `list`, holding `held`, keeps in a pane squeezed to keep `rows` of each: never more than it holds, nor
// fewer than one.
int rows_squeezed(const KeepsRows& list, int held, int rows) {
    return std::min(rows > 0 ? rows : list.least_rows(), std::max(held, 1));
}

// The layouts in `part` that hold a list or fields measure again at once, as they would once their events have come:
// what holds a list tells its own layout nothing until then, nor a page behind anything to what holds it.
void measure_again(QWidget& part) {
    QSet<QWidget*> told;
    for (QWidget* inner : part.findChildren<QWidget*>())
        if (dynamic_cast<KeepsRows*>(inner) || dynamic_cast<Scroller*>(inner))
            for (QWidget* outer = inner; outer && outer != &part && !told.contains(outer);
                 outer = outer->parentWidget()) {
                told.insert(outer);
                if (outer->layout())
                    outer->layout()->invalidate();
                outer->updateGeometry();
            }
    if (part.layout())
        part.layout()->invalidate();
}

} // namespace

void Splitter::set_squeeze(int pane, Squeeze as) const {
    for (QWidget* inner : widget(pane)->findChildren<QWidget*>())
        if (auto* fields = dynamic_cast<Scroller*>(inner))
            fields->give_way(as.giving);
        // Across, none gives up rows: the splitter down the window around it keeps them as its room lets it, and one
        // that set them back here would undo that at each of its own layouts, and so have it lay out again without end.
        else if (auto* list = dynamic_cast<KeepsRows*>(inner); list && orientation() == Qt::Vertical)
            list->keep_rows(as.to_held    ? rows_squeezed(*list, rows_held(*list), as.rows)
                            : as.rows > 0 ? as.rows
                                          : list->least_rows(),
                            false);
}

int Splitter::measured(int pane, Squeeze as) const {
    if (orientation() == Qt::Horizontal)
        return length(widget(pane)->minimumSizeHint());
    QWidget* part = widget(pane);
    // What the measures follow: the rows that each list holds, its least and the height of a row, the fields' own
    // height and the pane's width, none of which a squeeze sets; a squeeze that set what its measures follow could
    // have them ask for another, and two squeezes take turns without end. What else the pane holds tells in its least,
    // which the squeeze sets: that is kept for each way that the pane stood squeezed, and the measures go once the
    // pane, squeezed a way that it stood before, has another.
    std::vector<int> inputs{part->width()}, squeezed;
    struct Was {
        KeepsRows* list;
        Scroller* fields;
        int rows;
        bool asking_no_more;
        bool giving;
    };
    std::vector<Was> was;
    for (QWidget* inner : part->findChildren<QWidget*>())
        if (auto* list = dynamic_cast<KeepsRows*>(inner)) {
            inputs.insert(inputs.end(),
                          {inner->isVisibleTo(part), rows_held(*list), list->least_rows(), list->row_height()});
            squeezed.insert(squeezed.end(), {list->rows_kept(), list->asks_no_more()});
            was.push_back({list, nullptr, list->rows_kept(), list->asks_no_more(), false});
        } else if (auto* fields = dynamic_cast<Scroller*>(inner)) {
            inputs.insert(inputs.end(), {fields->isVisibleTo(part), fields->content()->minimumSizeHint().height()});
            squeezed.push_back(fields->gives_way());
            was.push_back({nullptr, fields, 0, false, fields->gives_way()});
        }
    Measures& measures = measures_[part];
    const int least_now = length(part->minimumSizeHint());
    const auto stood = std::ranges::find(measures.leasts, squeezed, &std::pair<std::vector<int>, int>::first);
    if (measures.inputs != inputs || (stood != measures.leasts.end() && stood->second != least_now))
        measures = {inputs, {}, {}};
    if (std::ranges::find(measures.leasts, squeezed, &std::pair<std::vector<int>, int>::first) ==
        measures.leasts.end()) {
        if (measures.leasts.size() >= 16)
            measures.leasts.erase(measures.leasts.begin());
        measures.leasts.emplace_back(squeezed, least_now);
    }
    const int asked = (as.giving ? 1 : 0) | (as.to_held ? 2 : 0) | (std::max(as.rows, 0) << 2);
    if (const auto known = measures.lengths.constFind(asked); known != measures.lengths.cend())
        return *known;
    set_squeeze(pane, as);
    measure_again(*part);
    const int measure = length(part->minimumSizeHint());
    for (const Was& each : was)
        each.list ? each.list->keep_rows(each.rows, each.asking_no_more) : each.fields->give_way(each.giving);
    measure_again(*part);
    measures.lengths.insert(asked, measure);
    return measure;
}

int Splitter::least(int pane) const {
    const QWidget* part = widget(pane);
    const int full = measured(pane, Squeeze{false, 0, false});
    return yields(pane) ? full : std::max(full, length(least_set_.value(pane, part->minimumSize())));
}

int Splitter::floor(int pane) const {
    if (orientation() == Qt::Horizontal)
        return 0;
    const QWidget* part = widget(pane);
    for (const QWidget* inner : part->findChildren<const QWidget*>())
        if (dynamic_cast<const KeepsRows*>(inner) && inner->isVisibleTo(part))
            return measured(pane, Squeeze{true, 1, false});
    return 0;
}

int Splitter::rows_held(const KeepsRows& list) const {
    return std::max(list.rows_held(), most_held_.value(&list));
}

void Splitter::count_rows_afresh() {
    most_held_.clear();
    const FocusReasons& input = FocusReasons::watching();
    held_afresh_ = {input.keys, input.mouse};
}

void Splitter::note_rows_held() {
    if (orientation() == Qt::Horizontal)
        return;
    // Until the operator presses a key or a button again, what the lists hold is still coming in, and what they held
    // before is no longer theirs.
    const FocusReasons& input = FocusReasons::watching();
    const bool afresh = std::pair{input.keys, input.mouse} == held_afresh_;
    for (int pane = 0; pane < count(); ++pane)
        for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>())
            if (const auto* list = dynamic_cast<const KeepsRows*>(inner))
                most_held_[list] = afresh ? list->rows_held() : std::max(most_held_.value(list), list->rows_held());
}

int Splitter::held_room(int pane) const {
    return measured(pane, Squeeze{false, 0, true});
}

const KeepsRows* Splitter::only_list(int pane) const {
    const QWidget* part = widget(pane);
    const KeepsRows* only = nullptr;
    for (const QWidget* inner : part->findChildren<const QWidget*>())
        if (const auto* list = dynamic_cast<const KeepsRows*>(inner);
            list && inner->isVisibleTo(part) && !in_fields(*inner, *part)) {
            if (only)
                return nullptr;
            only = list;
        }
    return only;
}

int Splitter::fields_wanting(int pane) const {
    const QWidget* part = widget(pane);
    int wanting = 0;
    const auto holds_lists = [](const QWidget& fields) {
        const QList<const QWidget*> inner = fields.findChildren<const QWidget*>();
        return std::ranges::any_of(inner, [](const QWidget* each) {
            return dynamic_cast<const KeepsRows*>(each) || dynamic_cast<const Scroller*>(each);
        });
    };
    for (const QWidget* inner : part->findChildren<const QWidget*>())
        if (const auto* fields = dynamic_cast<const Scroller*>(inner);
            fields && fields->isVisibleTo(part) && !holds_lists(*fields)) {
            const int kept = fields->minimumSizeHint().height() + (fields->gives_way() ? fields->room_given_way() : 0);
            wanting += std::max(fields->content()->minimumSizeHint().height() - kept, 0);
        }
    return wanting;
}

bool Splitter::fields_short_of_room() const {
    if (orientation() == Qt::Horizontal)
        return false;
    int room = length(size()) + handleWidth(), wanting = 0;
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden()) {
            room -= handleWidth() + least(pane);
            if (!yields(pane))
                wanting += fields_wanting(pane);
        }
    return wanting > 0 && wanting > room;
}

QHash<const QWidget*, int> Splitter::rows_given() const {
    int room = length(size()) + handleWidth(), lacking = 0;
    std::vector<int> order;
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden()) {
            room -= handleWidth() + least(pane);
            if (!yields(pane))
                lacking += fields_wanting(pane);
            if (yields(pane))
                order.insert(order.begin(), pane);
            else
                order.push_back(pane);
        }
    lacking -= std::max(room, 0);
    QHash<const QWidget*, int> given;
    for (const int pane : order)
        lacking = rows_given_to_fields(pane, lacking, given);
    return given;
}

int Splitter::rows_given_to_fields(int pane, int lacking, QHash<const QWidget*, int>& given) const {
    for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>()) {
        const auto* list = dynamic_cast<const KeepsRows*>(inner);
        if (!list || in_fields(*inner, *widget(pane)) || !inner->isVisibleTo(widget(pane)) || lacking <= 0)
            continue;
        const int height = std::max(list->row_height(), 1);
        const int rows = std::clamp((lacking + height - 1) / height, 0,
                                    std::max(list->least_rows() - std::max(rows_held(*list), 1), 0));
        given[inner] = rows;
        lacking -= rows * height;
    }
    return lacking;
}

bool Splitter::gives_rows(int pane) const {
    if (pane >= count())
        return false;
    const QList<const QWidget*> inner = widget(pane)->findChildren<const QWidget*>();
    return std::ranges::any_of(inner, [&](const QWidget* each) { return rows_given_.value(each) > 0; });
}

void Splitter::squeeze_into(int pane, int room, bool lent) {
    Squeeze squeezed{false, 0, false};
    const bool down = orientation() == Qt::Vertical;
    // Giving way to the list that shows where the program put the cursor, as a save does, a list gives up the rows
    // that it does not fill first, then the fields scroll, and then the lists give up the rows that they fill, so that
    // the fields of the record just saved stay in sight before the room of a list that holds nothing; and so does a
    // pane that yields to the one worked in, so that the record picked there shows its fields before blank rows, as
    // 预约登记's reservation above the units that it intends, none yet.
    const bool short_of_room = down && room < least(pane);
    squeezed.to_held = short_of_room && (pane == giving_ || lent || yields(pane));
    if (short_of_room && measured(pane, squeezed) > room) {
        squeezed.giving = true;
        for (int rows = 5; rows >= 1 && measured(pane, Squeeze{true, squeezed.rows, squeezed.to_held}) > room; --rows)
            squeezed.rows = rows;
    }
    // Where the page is short for the fields of the part worked in, the lists give them rows, and ask for no more.
    const bool to_held = down && (fields_short_ || gives_rows(pane)) && !short_of_room;
    if (!to_held)
        set_squeeze(pane, Squeeze{pane == giving_ || squeezed.giving, squeezed.rows, squeezed.to_held});
    else
        for (QWidget* inner : widget(pane)->findChildren<QWidget*>())
            if (auto* fields = dynamic_cast<Scroller*>(inner))
                // Fields on a page behind the one in sight have no more than their bar kept for them there.
                fields->give_way(pane == giving_ || squeezed.giving || !fields->isVisibleTo(widget(pane)));
            else if (auto* list = dynamic_cast<KeepsRows*>(inner))
                // One on a page behind keeps no more than it holds, so that its tabs are no higher than the page in
                // front.
                list->keep_rows(inner->isVisibleTo(widget(pane)) ? list->least_rows() - rows_given_.value(inner)
                                                                 : rows_squeezed(*list, rows_held(*list), 0),
                                !in_fields(*inner, *widget(pane)));
    // Its layouts told at once, so that the splitter gives it the room asked for, not its least as it stood.
    measure_again(*widget(pane));
}

} // namespace layout_widgets
