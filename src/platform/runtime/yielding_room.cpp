#include "platform/runtime/layout_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <algorithm>
#include <optional>

// How the panes of a splitter that yields share its room: what each needs, what it can do without, and the sizes they
// are given where the page is too short for them all.

namespace layout_widgets {

int Splitter::least(int pane) const {
    const QWidget* part = widget(pane);
    const QSize set = least_set_.value(pane, part->minimumSize());
    // Its lists keeping fewer rows for the fields worked in give up what they were seen to give up: a page behind
    // theirs may keep some of that room.
    const int given_up = unheld_.value(pane, -1) >= 0 ? unheld_.value(pane) : spared(pane);
    return length(yields(pane) ? part->minimumSizeHint() : part->minimumSizeHint().expandedTo(set)) + given_up;
}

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

} // namespace

int Splitter::spared(int pane, std::optional<Squeeze> as) const {
    if (orientation() == Qt::Horizontal || (as && !as->giving && as->rows <= 0 && !as->to_held))
        return 0;
    const auto giving = [&](const Scroller& fields) { return as ? as->giving : fields.gives_way(); };
    const auto rows = [&](const KeepsRows& list) {
        return !as ? list.rows_kept() : as->to_held ? rows_squeezed(list, as->rows) : as->rows;
    };
    // Down the pane, each with where it stands across.
    struct Part {
        QRect place;
        int spared;
        bool list;
    };
    QWidget* part = widget(pane);
    std::vector<Part> parts;
    for (QWidget* inner : part->findChildren<QWidget*>()) {
        if (!inner->isVisibleTo(part))
            continue;
        int spare = 0;
        const auto* list = dynamic_cast<const KeepsRows*>(inner);
        if (const auto* fields = dynamic_cast<const Scroller*>(inner); fields && giving(*fields))
            spare = fields->room_given_way();
        else if (list && rows(*list) > 0)
            spare = std::max(list->least_rows() - rows(*list), 0) * list->row_height();
        // One in fields that scroll gives up nothing more of the pane's least.
        for (const QWidget* outer = inner->parentWidget(); spare > 0 && outer != part; outer = outer->parentWidget())
            if (const auto* fields = dynamic_cast<const Scroller*>(outer); fields && giving(*fields))
                spare = 0;
        if (spare > 0 || list)
            parts.push_back({QRect(inner->mapTo(part, QPoint()), inner->size()), spare, list != nullptr});
    }
    std::ranges::stable_sort(parts, {}, [](const Part& each) { return each.place.top(); });
    // Those that stand side by side, apart across, beside the first of a row give up room together; lists alone side
    // by side as much as the one that gives up least, whose rows the row of them stands as high as.
    int total = 0;
    for (std::size_t first = 0; first < parts.size();) {
        std::size_t next = first + 1;
        int most = parts[first].spared, fewest = most;
        bool lists = parts[first].list;
        const auto beside = [&](const Part& each) {
            for (std::size_t in_row = first; in_row < next; ++in_row) {
                const QRect& other = parts[in_row].place;
                if (each.place.left() <= other.right() && other.left() <= each.place.right())
                    return false;
            }
            return true;
        };
        for (; next < parts.size() && parts[next].place.top() <= parts[first].place.bottom() && beside(parts[next]);
             ++next) {
            most = std::max(most, parts[next].spared);
            fewest = std::min(fewest, parts[next].spared);
            lists = lists && parts[next].list;
        }
        total += lists ? fewest : most;
        first = next;
    }
    return total;
}

int Splitter::floor(int pane) const {
    if (orientation() == Qt::Horizontal)
        return 0;
    const QWidget* part = widget(pane);
    for (const QWidget* inner : part->findChildren<const QWidget*>())
        if (dynamic_cast<const KeepsRows*>(inner) && inner->isVisibleTo(part))
            return least(pane) - spared(pane, Squeeze{true, 1, false});
    return 0;
}

int Splitter::held_room(int pane) const {
    return least(pane) - spared(pane, Squeeze{false, 0, true});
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
    // Across, none gives up rows: the splitter down the window around it keeps them as its room lets it, and one that
    // set them back here would undo that at each of its own layouts, and so have it lay out again without end.
    const bool down = orientation() == Qt::Vertical;
    // Giving way to the list that shows where the program put the cursor, as a save does, a list gives up the rows
    // that it does not fill first, then the fields scroll, and then the lists give up the rows that they fill, so that
    // the fields of the record just saved stay in sight before the room of a list that holds nothing.
    const int full = least(pane);
    const bool short_of_room = down && room < full;
    squeezed.to_held = short_of_room && (pane == giving_ || lent);
    if (short_of_room && full - spared(pane, squeezed) > room) {
        squeezed.giving = true;
        for (int rows = 5; rows >= 1 && full - spared(pane, Squeeze{true, squeezed.rows, squeezed.to_held}) > room;
             --rows)
            squeezed.rows = rows;
    }
    // Where the page is short for the fields of the part worked in, the lists give them rows, and ask for no more.
    const bool to_held = down && (fields_short_ || gives_rows(pane)) && !short_of_room;
    while (unheld_.size() < count())
        unheld_ << -1;
    unheld_[pane] = -1;
    // The least of the pane as it stands now, its layouts told at once of what each list keeps.
    const auto least_now = [&] {
        for (QWidget* inner : widget(pane)->findChildren<QWidget*>())
            if (dynamic_cast<KeepsRows*>(inner))
                for (QWidget* outer = inner; outer && outer != widget(pane); outer = outer->parentWidget())
                    outer->updateGeometry();
        return length(widget(pane)->minimumSizeHint());
    };
    for (QWidget* inner : widget(pane)->findChildren<QWidget*>())
        if (auto* list = dynamic_cast<KeepsRows*>(inner); list && to_held)
            list->keep_rows(list->least_rows(), false);
    const int full_rows = to_held ? least_now() : 0;
    for (QWidget* inner : widget(pane)->findChildren<QWidget*>())
        if (auto* fields = dynamic_cast<Scroller*>(inner))
            // Fields on a page behind the one in sight have no more than their bar kept for them there.
            fields->give_way(pane == giving_ || squeezed.giving || (to_held && !fields->isVisibleTo(widget(pane))));
        else if (auto* list = dynamic_cast<KeepsRows*>(inner); list && to_held)
            list->keep_rows(list->least_rows() - rows_given_.value(inner), !in_fields(*inner, *widget(pane)));
        else if (list && down)
            list->keep_rows(squeezed.to_held    ? rows_squeezed(*list, squeezed.rows)
                            : squeezed.rows > 0 ? squeezed.rows
                                                : list->least_rows(),
                            false);
    if (to_held)
        unheld_[pane] = std::max(full_rows - least_now(), 0);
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
    // Out of that, each pane's least is what its lists' rows say again, but for one whose lists give rows to its own
    // fields, which keeps its least as it stands.
    if (!fields_short)
        for (int pane = 0; pane < unheld_.size(); ++pane)
            if (!gives_rows(pane))
                unheld_[pane] = -1;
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
        // The others keep their least, and those that yield share what is left. One that would have less than half
        // of its least folds, the one with the smallest share first, and leaves its part to the rest, or to the first
        // of the others once none is left.
        const int left = std::max(spare, 0);
        int keeping = -1;
        for (int pane = 0; pane < count(); ++pane) {
            sizes[pane] = yields(pane) ? 0 : least(pane);
            if (keeping < 0 && !yields(pane) && !widget(pane)->isHidden())
                keeping = pane;
        }
        std::vector<int> open = yielding;
        std::ranges::stable_sort(open, {}, [this](int pane) { return shares_.value(pane); });
        // Each keeps at least the bar of its fields and a row of each of its lists, whose totals would else be drawn
        // over their headings: one whose share is less has that, and the rest share what is left.
        QList<int> floors(count(), 0);
        for (const int pane : open)
            floors[pane] = floor(pane);
        const auto given_to = [&](const std::vector<int>& panes) {
            QList<int> given(count(), 0);
            std::vector<int> sharing = panes;
            int room = left;
            const auto shares_of = [&] {
                qint64 shares = 0;
                for (const int pane : sharing)
                    shares += shares_.value(pane);
                return shares;
            };
            for (bool raised = true; raised;) {
                const qint64 shares = std::max(shares_of(), qint64(1));
                const auto short_of_floor = std::ranges::find_if(
                    sharing, [&](int pane) { return room * shares_.value(pane) / shares < floors[pane]; });
                raised = short_of_floor != sharing.end();
                if (raised) {
                    given[*short_of_floor] = floors[*short_of_floor];
                    room -= floors[*short_of_floor];
                    sharing.erase(short_of_floor);
                }
            }
            for (qint64 shares = shares_of(); const int pane : sharing)
                given[pane] = shares > 0 ? static_cast<int>(std::max(room, 0) * shares_.value(pane) / shares) : 0;
            return given;
        };
        QList<int> given = given_to(open);
        const auto folds = [&](int pane) {
            int floors_open = 0;
            for (const int each : open)
                floors_open += floors[each];
            return 2 * given[pane] < least(pane) || floors_open > left;
        };
        while (keeping >= 0 && std::ranges::any_of(open, folds)) {
            open.erase(open.begin());
            given = given_to(open);
        }
        for (const int pane : open)
            sizes[pane] = given[pane];
        if (open.empty() && keeping >= 0)
            sizes[keeping] += left;
        // Down the splitter, the room that the lists of a pane do not fill goes to the pane below it where that shows
        // fewer rows than its lists hold, and on down from there: the panes above where the operator works stand as
        // the rows below them come and go.
        for (int pane = 0, below = 0; pane < count() && !across; pane = below) {
            for (below = pane + 1; below < count() && widget(below)->isHidden(); ++below) {
            }
            if (widget(pane)->isHidden() || below >= count() || sizes[below] <= 0 || sizes[pane] <= 0 ||
                sizes[below] >= held_room(below) || floor(pane) == 0)
                continue;
            if (const int unfilled = sizes[pane] - std::max(held_room(pane), floor(pane)); unfilled > 0) {
                sizes[pane] -= unfilled;
                sizes[below] += unfilled;
                lent[pane] = true;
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
                    const int kept = floors[pane] > 0 ? floors[pane] : (least(pane) + 1) / 2;
                    const int taken = std::clamp(sizes[pane] - kept, 0, std::max(wanting, 0));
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

int Splitter::wanted(int pane) const {
    return std::max(least(pane), length(widget(pane)->sizeHint()));
}

QList<int> Splitter::wanted_sizes() const {
    QList<int> sizes(count(), 0);
    std::vector<int> open;
    int room = length(size()) + handleWidth(), asked = 0;
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden()) {
            open.push_back(pane);
            asked += wanted(pane);
            room -= handleWidth();
        }
    int extra = room;
    for (const int pane : open)
        extra -= least(pane);
    // Where there is not room for all that they ask for, the others have theirs first, and those that yield share
    // what is left of it, by their shares, each no less than its least.
    const bool short_of_wants = asked > room;
    const auto want = [&](int pane) { return short_of_wants ? least(pane) : wanted(pane); };
    if (short_of_wants)
        std::erase_if(open, [&](int pane) {
            if (yields(pane))
                return false;
            const int more = std::min(wanted(pane) - least(pane), std::max(extra, 0));
            sizes[pane] = least(pane) + more;
            extra -= more;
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
