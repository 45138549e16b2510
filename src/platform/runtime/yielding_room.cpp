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
    if (length(event->size()) != length(event->oldSize()))
        count_rows_afresh();
    dragged_ = false;
    yield_room();
    squeeze();
}

void Splitter::yield_room() {
    if (yielding_.empty() || !isVisible())
        return;
    mark_yielding();
    note_rows_held();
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
                return list && each->isVisibleTo(widget(pane)) && rows_held(*list) > 0;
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
        // to the nearest pane, above it first, whose rows are all in sight or that holds no list, as the wishes above
        // 房源检索's units, and is left blank below them there, or, failing one, that lacks the room of its rows and
        // holds no list alone whose rows it would cut, as 付款事件's lines side by side above 收款记录, so
        // that the same rows held give the same dividers whichever pane is worked in. What the rows have of the
        // pane is what they have of it as it stands, less what its headings, totals and bars take. Side by side,
        // a pane's width cuts no row. A list that holds as many rows as its least may hold more than its room shows,
        // as the sales that a search finds: its rows are not all in sight.
        const auto all_in_sight = [&](int near) {
            if (sizes[near] < owed[near])
                return false;
            for (const QWidget* inner : widget(near)->findChildren<const QWidget*>())
                if (const auto* list = dynamic_cast<const KeepsRows*>(inner);
                    list && inner->isVisibleTo(widget(near)) && rows_held(*list) >= list->least_rows())
                    return false;
            return true;
        };
        const auto takes_part = [&](int near, bool lacking) {
            return near >= 0 && near < count() && !widget(near)->isHidden() && sizes[near] > 0 &&
                   (lacking ? sizes[near] < owed[near] && !only_list(near) : all_in_sight(near));
        };
        for (int pane = 0; pane < count() && !across; ++pane) {
            const KeepsRows* list = only_list(pane);
            const int row = list ? list->row_height() : 0;
            const int others = list && list->rows_room() >= 0 ? length(widget(pane)->size()) - list->rows_room() : -1;
            const int room_of_rows = sizes[pane] - others;
            const int cut = row > 0 && others >= 0 && !widget(pane)->isHidden() && sizes[pane] > floors[pane] &&
                                    room_of_rows < rows_held(*list) * row
                                ? room_of_rows % row
                                : 0;
            int to = -1;
            for (const bool lacking : {false, true})
                for (int step = 1; cut > 0 && to < 0 && (pane - step >= 0 || pane + step < count()); ++step)
                    for (const int near : {pane - step, pane + step})
                        if (to < 0 && takes_part(near, lacking))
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
                held << rows_held(*list);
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
