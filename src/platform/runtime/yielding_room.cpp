#include "platform/runtime/layout_widgets.h"

#include "platform/runtime/focus_reasons.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QSet>
#include <algorithm>
#include <optional>

// How the panes of a splitter that yields share its room: what each needs, what it can do without, and the sizes they
// are given where the page is too short for them all.
//
// What each pane needs is measured as its layout measures it, its lists and fields set for the asking and set back
// (`measured`): its least, all its lists keeping their least rows and its fields their lines; its floor, a row of each
// list with its headings and totals and the bar of its fields; its held room, each list keeping the rows that it holds,
// five at most and one at least. None of that reads what the last squeeze left, only the rows that the lists hold and
// the room that their rows and fields take, so that the same page, the same rows held and the same part worked in give
// the same sizes, and no layout can go back and forth. On that, one rule where the page is short:
// - each list is owed the rows that it holds, up to five, one at least;
// - the pane worked in gives up the rows that its lists do not hold before a pane that yields folds;
// - a pane folds only where even its floor does not fit;
// - across, sizes change only as the splitter's width or the rows held change.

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

// The rows that `list` keeps in a pane squeezed to keep `rows` of each: never more than it holds, nor fewer than one.
int rows_squeezed(const KeepsRows& list, int rows) {
    return std::min(rows > 0 ? rows : list.least_rows(), std::max(list.rows_held(), 1));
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
            list->keep_rows(as.to_held    ? rows_squeezed(*list, as.rows)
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
                          {inner->isVisibleTo(part), list->rows_held(), list->least_rows(), list->row_height()});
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
                                    std::max(list->least_rows() - std::max(list->rows_held(), 1), 0));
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
    // the fields of the record just saved stay in sight before the room of a list that holds nothing.
    const bool short_of_room = down && room < least(pane);
    squeezed.to_held = short_of_room && (pane == giving_ || lent);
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
                                                                 : rows_squeezed(*list, 0),
                                !in_fields(*inner, *widget(pane)));
    // Its layouts told at once, so that the splitter gives it the room asked for, not its least as it stood.
    measure_again(*widget(pane));
}

QSize Splitter::minimumSizeHint() const {
    QSize size = QSplitter::minimumSizeHint();
    if (yielding_.empty())
        return size;
    int along = -handleWidth();
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden())
            along += (yields(pane) ? 0 : least(pane)) + handleWidth();
    orientation() == Qt::Horizontal ? size.setWidth(along) : size.setHeight(along);
    return size;
}

bool Splitter::event(QEvent* event) {
    const bool done = QSplitter::event(event);
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && !dragged_) {
        yield_room();
        squeeze();
    }
    return done;
}

void Splitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    dragged_ = false;
    yield_room();
    squeeze();
}

void Splitter::yield_room() {
    if (yielding_.empty() || !isVisible())
        return;
    mark_yielding();
    const std::vector<int> yielding = yielding_now();
    int spare = length(size()) + handleWidth(), needed = 0;
    for (int pane = 0; pane < count(); ++pane) {
        if (widget(pane)->isHidden())
            continue;
        spare -= handleWidth();
        if (yields(pane))
            needed += least(pane);
        else
            spare -= least(pane);
    }
    const bool short_of_room = spare < needed;
    int giving = -1;
    const bool across = orientation() == Qt::Horizontal;
    // Each pane having its least, but the fields of the one worked in not all of theirs, lists give them the room of
    // rows that they do not hold.
    const bool fields_short = !short_of_room && fields_short_of_room();
    if (!short_of_room && !yielded_ && !across && !fields_short && !fields_short_)
        return;
    QList<bool> lent(count(), false);
    QList<int> sizes = across && !short_of_room ? wanted_sizes() : shares_;
    QHash<const QWidget*, int> rows_given = fields_short ? this->rows_given() : QHash<const QWidget*, int>();
    if (fields_short) {
        // Each pane has its least, those that yield less the rows that their lists give, and the fields of the part
        // worked in have what is left.
        int left = length(size()) + handleWidth(), wanting = -1;
        for (int pane = 0; pane < count(); ++pane) {
            if (widget(pane)->isHidden()) {
                sizes[pane] = 0;
                continue;
            }
            lent[pane] = yields(pane) && floor(pane) > 0;
            int given = 0;
            for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>())
                if (const auto* list = dynamic_cast<const KeepsRows*>(inner))
                    given += rows_given.value(inner) * list->row_height();
            sizes[pane] = lent[pane] ? std::max(least(pane) - given, floor(pane)) : least(pane);
            left -= sizes[pane] + handleWidth();
            if (wanting < 0 && !yields(pane) && fields_wanting(pane) > 0)
                wanting = pane;
        }
        if (wanting >= 0)
            sizes[wanting] += std::max(left, 0);
    }
    if (short_of_room) {
        // Each pane that holds lists is owed the room of the rows that they hold, five at most and one at least, and
        // no less than its floor, a row of each with its headings and totals and the bar of its fields; one that holds
        // none, as a graph, half of its least. The others keep their least; but once their lists hold rows, or those
        // that yield hold more than a row, they give up all those that they do not hold wherever those that yield lack
        // what they are owed, unless their own fields scroll, which have those rows first (below): a list that nothing
        // has been searched into yet keeps the room that it fills. Those
        // that yield share what is left by their shares, each no less than its floor, and one folds, the one with the
        // smallest share first, only where the floors of those left open do not fit; its part goes to the rest, or to
        // the first of the others once none is left. All of it follows from what the lists hold and the room of the
        // splitter, never from the sizes that it gave last.
        int left = std::max(spare, 0);
        int keeping = -1;
        QList<int> floors(count(), 0), owed(count(), 0);
        for (int pane = 0; pane < count(); ++pane) {
            sizes[pane] = yields(pane) ? 0 : least(pane);
            if (widget(pane)->isHidden())
                continue;
            const int lowest = floor(pane);
            floors[pane] = lowest > 0 ? lowest : yields(pane) ? (least(pane) + 1) / 2 : 0;
            owed[pane] = lowest > 0 ? std::clamp(held_room(pane), lowest, std::max(least(pane), lowest)) : floors[pane];
            if (keeping < 0 && !yields(pane))
                keeping = pane;
        }
        std::vector<int> open = yielding;
        std::ranges::stable_sort(open, {}, [this](int pane) { return shares_.value(pane); });
        const auto holds_rows = [&](int pane) {
            const QList<const QWidget*> inner = widget(pane)->findChildren<const QWidget*>();
            return std::ranges::any_of(inner, [&](const QWidget* each) {
                const auto* list = dynamic_cast<const KeepsRows*>(each);
                return list && each->isVisibleTo(widget(pane)) && list->rows_held() > 0;
            });
        };
        int lacking = -left;
        bool rows_lacking = false;
        for (const int pane : open) {
            lacking += owed[pane];
            rows_lacking = rows_lacking || owed[pane] > floors[pane];
        }
        for (int pane = 0; pane < count() && lacking > 0; ++pane)
            if (!yields(pane) && !widget(pane)->isHidden() && floors[pane] > 0 && (holds_rows(pane) || rows_lacking) &&
                fields_wanting(pane) == 0)
                if (const int unheld = sizes[pane] - owed[pane]; unheld > 0) {
                    sizes[pane] -= unheld;
                    left += unheld;
                    lacking -= unheld;
                    lent[pane] = true;
                }
        const auto floors_of = [&](const std::vector<int>& panes) {
            int total = 0;
            for (const int pane : panes)
                total += floors[pane];
            return total;
        };
        while (keeping >= 0 && !open.empty() && floors_of(open) > left)
            open.erase(open.begin());
        // One that would have less than its floor by its share has that, and the rest share what is left.
        QList<int> given(count(), 0);
        std::vector<int> sharing = open;
        for (int room = left;;) {
            qint64 shares = 0;
            for (const int pane : sharing)
                shares += shares_.value(pane);
            const auto short_of_floor = std::ranges::find_if(sharing, [&](int pane) {
                return room * shares_.value(pane) / std::max(shares, qint64(1)) < floors[pane];
            });
            if (short_of_floor == sharing.end()) {
                // Each its share of what is left, so that none of it is lost to rounding.
                for (const int pane : sharing) {
                    given[pane] =
                        static_cast<int>(std::max(room, 0) * shares_.value(pane) / std::max(shares, qint64(1)));
                    room -= given[pane];
                    shares -= shares_.value(pane);
                }
                break;
            }
            given[*short_of_floor] = floors[*short_of_floor];
            room -= floors[*short_of_floor];
            sharing.erase(short_of_floor);
        }
        for (const int pane : open)
            sizes[pane] = given[pane];
        if (open.empty() && keeping >= 0)
            sizes[keeping] += left;
        // Down the splitter, the room that a pane does not fill with the rows of its lists goes to the first pane below
        // it that lacks the room of its own, as far as it lacks it, and on down from there; and a pane that yields
        // gives all of it, to the one below it where none lacks it: each pane that yields has no more than its rows ask
        // for, so that those above where the operator works stand as the rows below them come and go.
        // Those that yield give first, so that the others give only what is lacking still.
        for (const bool yielding_first : {true, false})
            for (int pane = 0; pane < count() && !across; ++pane) {
                const int unfilled = sizes[pane] - owed[pane];
                if (widget(pane)->isHidden() || sizes[pane] <= 0 || floor(pane) == 0 || unfilled <= 0 ||
                    yields(pane) != yielding_first)
                    continue;
                int next = -1, lacking_below = -1;
                for (int below = pane + 1; below < count() && lacking_below < 0; ++below)
                    if (!widget(below)->isHidden() && sizes[below] > 0) {
                        next = next < 0 ? below : next;
                        lacking_below = sizes[below] < owed[below] ? below : -1;
                    }
                // The others keep what the pane below does not lack.
                if (const int to = lacking_below >= 0 ? lacking_below : yields(pane) ? next : -1; to >= 0) {
                    const int given = yields(pane) ? unfilled : std::min(unfilled, owed[to] - sizes[to]);
                    sizes[pane] -= given;
                    sizes[to] += given;
                    lent[pane] = true;
                }
            }
        // What a pane that yields still does not fill goes up to the one just above it where that lacks the room of
        // its rows, or, keeping its room, of its fields that scroll, as 基本信息 above 客户管理's lists that hold
        // nothing: the divider between them moves, and nothing above it.
        for (int pane = count() - 1; pane > 0 && !across; --pane) {
            int above = pane - 1;
            while (above >= 0 && (widget(above)->isHidden() || sizes[above] <= 0))
                --above;
            const int wants = above < 0 ? 0
                              : !yields(above) && fields_wanting(above) > 0
                                  ? std::max(owed[above], least(above) + fields_wanting(above))
                                  : owed[above];
            if (const int unfilled = sizes[pane] - owed[pane]; above >= 0 && yields(pane) &&
                                                               !widget(pane)->isHidden() && floor(pane) > 0 &&
                                                               unfilled > 0 && sizes[above] < wants) {
                const int given = std::min(unfilled, wants - sizes[above]);
                sizes[pane] -= given;
                sizes[above] += given;
                lent[pane] = true;
            }
        }
        // Where the one worked in was laid out to yield, and the operator took the keyboard there by a key onto no list
        // of it, as Tab goes on to 退款处理 below 收款记录, those laid out to keep their room, which yield to it now,
        // keep the rows that their lists hold first: it gives up what they lack of its own, down to its floor, and
        // shows what is left of its rows, as 收款记录 its newest receipts below 付款事件's lines.
        for (int pane = 0; pane < count() && !across && marked(worked_) && !worked_in_lists_; ++pane)
            if (const int lacking = owed[pane] - sizes[pane], spare = sizes[worked_] - floors[worked_];
                !marked(pane) && yields(pane) && !widget(pane)->isHidden() && floor(pane) > 0 && lacking > 0 &&
                spare > 0) {
                sizes[worked_] -= std::min(lacking, spare);
                sizes[pane] += std::min(lacking, spare);
                lent[worked_] = lent[pane] = true;
            }
        // A pane given less than the rows that its list holds shows whole rows of it: what would cut the last goes
        // to the nearest pane, above it first, whose rows are all in sight, and is left blank below them there, so
        // that the same rows held give the same dividers whichever pane is worked in. What the rows have of the
        // pane is what they have of it as it stands, less what its headings, totals and bars take. Side by side,
        // a pane's width cuts no row.
        for (int pane = 0; pane < count() && !across; ++pane) {
            const KeepsRows* list = only_list(pane);
            const int row = list ? list->row_height() : 0;
            const int others = list && list->rows_room() >= 0 ? length(widget(pane)->size()) - list->rows_room() : -1;
            const int room_of_rows = sizes[pane] - others;
            const int cut = row > 0 && others >= 0 && !widget(pane)->isHidden() && sizes[pane] > floors[pane] &&
                                    room_of_rows < list->rows_held() * row
                                ? room_of_rows % row
                                : 0;
            int to = -1;
            for (int step = 1; cut > 0 && to < 0 && (pane - step >= 0 || pane + step < count()); ++step)
                for (const int near : {pane - step, pane + step})
                    if (to < 0 && near >= 0 && near < count() && !widget(near)->isHidden() && sizes[near] > 0 &&
                        floors[near] > 0 && sizes[near] >= owed[near])
                        to = near;
            if (to >= 0) {
                sizes[pane] -= cut;
                sizes[to] += cut;
                lent[pane] = lent[to] = true;
            }
        }
        // The pane that shows where the program put the cursor has the room that shows it, from those that yield as
        // far as each keeps the least that it is left open with, and then from the first of the others, whose fields
        // scroll down in what is left them.
        if (const int shown = glimpsed() ? indexOf(glimpsed_) : -1; shown >= 0 && keeping >= 0) {
            int wanting = glimpse_ - sizes[shown];
            sizes[shown] = glimpse_;
            for (const int pane : open)
                if (pane != shown) {
                    const int taken = std::clamp(sizes[pane] - floors[pane], 0, std::max(wanting, 0));
                    sizes[pane] -= taken;
                    wanting -= taken;
                }
            sizes[keeping] -= wanting;
            giving = wanting > 0 ? keeping : -1;
        }
        // The part worked in keeping its room, its lists give its fields the room of rows that they do not hold, one
        // kept, as many as the fields lack there.
        if (keeping >= 0 && giving < 0)
            rows_given_to_fields(keeping, fields_wanting(keeping) - (sizes[keeping] - least(keeping)), rows_given);
    }
    // Given again what they were given, they would ask to be laid out again, without end; a list that holds other
    // rows than it did may keep other rows.
    QList<int> held;
    for (int pane = 0; pane < count() && !across; ++pane)
        for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>())
            if (const auto* list = dynamic_cast<const KeepsRows*>(inner))
                held << list->rows_held();
    if (short_of_room == yielded_ && sizes == asked_ && giving == giving_ && held == held_ &&
        fields_short == fields_short_ && rows_given == rows_given_ &&
        (short_of_room || !across || sizes == this->sizes()))
        return;
    std::vector<int> state{length(size()), worked_,     glimpsed() ? indexOf(glimpsed_) : -1, glimpse_, giving,
                           short_of_room,  fields_short};
    state.insert(state.end(), sizes.begin(), sizes.end());
    state.insert(state.end(), held.begin(), held.end());
    for (int pane = 0; pane < count(); ++pane) {
        const std::vector<int>& inputs = measures_.value(widget(pane)).inputs;
        state.push_back(int(inputs.size()));
        state.insert(state.end(), inputs.begin(), inputs.end());
    }
    if (going_round(state))
        return;
    rows_given_ = rows_given;
    held_ = held;
    fields_short_ = fields_short;
    yielded_ = short_of_room;
    asked_ = sizes;
    giving_ = giving;
    // One that yields is made as low as is left it, and folds whole, or gives up what it must of its least to fit
    // there, its fields' room before its lists' rows; the others keep their own least. The one that gives way to a
    // pane that shows the cursor scrolls its fields in what is left it.
    for (int pane = 0; pane < count(); ++pane) {
        if (yields(pane))
            widget(pane)->setMinimumSize(short_of_room && sizes[pane] > 0 ? QSize(1, 1) : QSize(0, 0));
        else if (pane == giving || lent[pane])
            widget(pane)->setMinimumSize(QSize(1, 1));
        else
            widget(pane)->setMinimumSize(marked(pane) ? QSize(0, 0) : least_set_.value(pane));
        squeeze_into(pane,
                     short_of_room && (yields(pane) || pane == giving || lent[pane]) && sizes[pane] > 0
                         ? sizes[pane]
                         : QWIDGETSIZE_MAX,
                     lent[pane]);
    }
    setSizes(sizes);
    if (!short_of_room || giving >= 0)
        return;
    // The splitter shares its room out in proportion, and may leave one that keeps its room a pixel short.
    QList<int> given = this->sizes();
    const auto largest = std::ranges::max_element(yielding, {}, [&](int pane) { return given.value(pane); });
    for (int pane = 0; pane < count() && largest != yielding.end(); ++pane)
        if (const int kept = std::min(least(pane), sizes[pane]);
            !yields(pane) && !widget(pane)->isHidden() && given[pane] < kept && given[*largest] > 0) {
            given[*largest] -= kept - given[pane];
            given[pane] = kept;
        }
    if (given != this->sizes())
        setSizes(given);
}

bool Splitter::going_round(const std::vector<int>& state) {
    const FocusReasons& input = FocusReasons::watching();
    if (const std::pair pressed{input.keys, input.mouse}; pressed != settled_after_) {
        settled_.clear();
        settled_after_ = pressed;
    }
    // The way from where it was last laid out as `state` back to it, through another, gone twice in a row already.
    // Laid out again as it was last, as the splitter shares its room out anew, it goes nowhere.
    const auto last = std::ranges::find(settled_.rbegin(), settled_.rend(), state);
    const auto round = last - settled_.rbegin() + 1;
    const auto laid_out = std::ssize(settled_);
    if (last != settled_.rend() && round >= 2 && laid_out >= 2 * round &&
        std::equal(settled_.end() - round, settled_.end(), settled_.end() - 2 * round))
        return true;
    if (settled_.size() >= 16)
        settled_.erase(settled_.begin());
    settled_.push_back(state);
    return false;
}

int Splitter::wanted(int pane) const {
    return std::max(least(pane), length(widget(pane)->sizeHint()));
}

QList<int> Splitter::wanted_sizes() const {
    QList<int> sizes(count(), 0);
    std::vector<int> open;
    // What the lists hold asks for more room across or less as each record comes, and a divider that followed it
    // would move under the operator from one record to the next: at one width, a pane that does not yield asks for
    // the most that it has asked for there, so that the divider moves only to show a record wider than any before.
    if (across_.width != length(size()))
        across_ = {length(size()), false, {}};
    const auto wanted = [&](int pane) {
        if (yields(pane))
            return this->wanted(pane);
        int& most = across_.most_wanted[pane];
        return most = std::max(most, this->wanted(pane));
    };
    int room = length(size()) + handleWidth(), asked = 0;
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden()) {
            open.push_back(pane);
            asked += wanted(pane);
            room -= handleWidth();
        }
    int extra = room;
    qint64 kept_shares = 0;
    for (const int pane : open) {
        extra -= least(pane);
        kept_shares += yields(pane) ? 0 : shares_.value(pane);
    }
    // Where, as it is first laid out at a width, there is not room for all that they ask for, those that yield keep
    // their least there, and the others share the rest by their shares, so that the divider stands where it stood
    // whatever the records ask for. Where there was room then, those that do not yield have what they ask for first,
    // and those that yield what is left of it, by their shares, each no less than its least.
    across_.yielding_least = across_.yielding_least || (across_.first && asked > room);
    across_.first = false;
    const bool short_of_wants = asked > room || across_.yielding_least;
    const auto want = [&](int pane) { return short_of_wants ? least(pane) : wanted(pane); };
    if (short_of_wants)
        std::erase_if(open, [&](int pane) {
            if (yields(pane))
                return false;
            const int more =
                across_.yielding_least
                    ? static_cast<int>(std::max(extra, 0) * shares_.value(pane) / std::max(kept_shares, qint64(1)))
                    : std::min(wanted(pane) - least(pane), std::max(extra, 0));
            sizes[pane] = least(pane) + more;
            extra -= more;
            kept_shares -= shares_.value(pane);
            room -= sizes[pane];
            return true;
        });
    // One that would have less than it asks for by its share is given that, and the rest share out what is left.
    const auto shares_of = [&] {
        qint64 shares = 0;
        for (const int pane : open)
            shares += shares_.value(pane);
        return std::max(shares, qint64(1));
    };
    while (true) {
        const qint64 shares = shares_of();
        const auto raised =
            std::ranges::find_if(open, [&](int pane) { return room * shares_.value(pane) / shares < want(pane); });
        if (raised == open.end())
            break;
        sizes[*raised] = want(*raised);
        room -= sizes[*raised];
        open.erase(raised);
    }
    for (qint64 shares = shares_of(); const int pane : open) {
        sizes[pane] = shares > 0 ? static_cast<int>(room * shares_.value(pane) / shares) : 0;
        room -= sizes[pane];
        shares -= shares_.value(pane);
    }
    return sizes;
}

void Splitter::squeeze() {
    const bool across = orientation() == Qt::Horizontal;
    const auto length = [across](const QWidget* widget) { return across ? widget->width() : widget->height(); };
    int used = -handleWidth();
    QWidget* largest = nullptr;
    for (int pane = 0; pane < count(); ++pane) {
        if (widget(pane)->isHidden())
            continue;
        used += length(widget(pane)) + handleWidth();
        if (!largest || length(widget(pane)) > length(largest))
            largest = widget(pane);
    }
    const int over = used - (across ? width() : height());
    if (!largest || over <= 0)
        return;
    bool after = false;
    for (int pane = 0; pane < count(); ++pane) {
        for (QWidget* part : {static_cast<QWidget*>(handle(pane)), widget(pane)}) {
            if (part->isHidden())
                continue;
            QRect place = part->geometry();
            if (after)
                place.translate(across ? -over : 0, across ? 0 : -over);
            else if (part == largest)
                across ? place.setWidth(place.width() - over) : place.setHeight(place.height() - over);
            after = after || part == largest;
            part->setGeometry(place);
        }
    }
}
} // namespace layout_widgets
