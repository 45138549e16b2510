#include "platform/core/error.h"
#include "platform/core/work.h"
#include "platform/views/page/page_object.h"
#include "platform/views/print/styles.h"

#include <QPainter>

namespace {

using Kind = PageObject::Kind;

// Lengths closer than this are the same.
constexpr double hair = 0.01;
// A damaged layout must not ask for endless pages.
constexpr double tallest_band = 300'000;

// An object where it stands in its band, for one row.
struct Item {
    const PageObject* object;
    QRectF at;
    // A page may end between its lines, which are this high and fill it down to `text_bottom`.
    double line_height = 0, text_bottom = 0;
    // Its {columns}.
    std::vector<PlacedObject> fields;
};

// A band as it turns out for one row.
struct FilledBand {
    int row = 0;
    RuleScope scope;
    std::vector<Item> items;
    double height = 0;
    // Below this there is nothing to see.
    double ink_bottom = 0;
};

// The part of a band between two heights, at `y` on its page.
struct Slice {
    std::shared_ptr<const FilledBand> band;
    double from = 0, to = 0, y = 0;

    bool is_whole() const { return from == 0 && to >= band->ink_bottom - hair; }
    bool holds(const QRectF& at) const {
        const QRectF box = at.normalized();
        if (box.height() < hair)
            return is_whole() || (box.top() >= from && box.top() <= to);
        return is_whole() || (box.bottom() > from + hair && box.top() < to - hair);
    }
};

bool grows(const PageObject& object) {
    return has_text(object) && object.wrap && object.at.height() == 0;
}

void measure_text(Item& item, const TextBlock& text, int row) {
    const QTransform fit = text.fitted_to(text_box(*item.object, item.at), vertical_alignment(*item.object));
    if (item.object->wrap) {
        item.line_height = text.line_height() * fit.m22();
        item.text_bottom = item.at.top() + text.height() * fit.m22();
    }
    for (const Blank& blank : text.blanks())
        if (!blank.column.isEmpty())
            for (const QRectF& place : text.places_of(blank))
                item.fields.push_back({item.object->name, blank.column, row, fit.mapRect(place)});
}

// The lowest place, at most at `limit`, that runs through no line of text and no picture.
double clean_cut(const FilledBand& band, double from, double limit) {
    double cut = limit;
    for (bool moved = true; moved && cut > from + hair;) {
        moved = false;
        for (const Item& item : band.items) {
            const double top = item.at.top();
            const double bottom = item.line_height > 0 ? item.text_bottom : item.at.bottom();
            if (item.object->kind == Kind::line || item.object->kind == Kind::box || cut >= bottom - hair)
                continue;
            const double above =
                item.line_height > 0 ? top + std::floor((cut - top + hair) / item.line_height) * item.line_height : top;
            if (cut > top + hair && above < cut - hair) {
                cut = above;
                moved = true;
            }
        }
    }
    return cut > from + hair ? cut : limit;
}

// Pours the bands of a layout into pages. With groups, each group of the first level is a document of its own.
class Flow {
public:
    Flow(const DataStore& store, const PageLayout& layout, double height, const std::function<void()>& on_step)
        : store_(store), layout_(layout), height_(height), on_step_(on_step) {}

    std::vector<std::vector<Slice>> pages() && {
        std::vector<std::pair<int, int>> documents{{1, store_.row_count()}};
        if (store_.row_count() == 0)
            documents = {{0, 0}};
        else if (!store_.definition().groups.empty())
            documents = store_.groups(1);
        for (const auto& [first, last] : documents) {
            scope_ = {.first_row = first, .last_row = last};
            start_page(first);
            for (int row = first; row <= last; ++row)
                pour(fill(Band::detail, row));
            pour(fill(Band::summary, last));
        }
        return std::move(pages_);
    }

private:
    std::shared_ptr<const FilledBand> fill(Band which, int number) const;
    void start_page(int row);
    void pour(const std::shared_ptr<const FilledBand>& band);

    const DataStore& store_;
    const PageLayout& layout_;
    const double height_;
    // Called as each object of a band is laid out, and again as it is placed.
    const std::function<void()>& on_step_;
    RuleScope scope_;
    std::vector<std::vector<Slice>> pages_;
    // The room between the header and the footer, and how far it is filled.
    double top_ = 0, bottom_ = 0, y_ = 0;
};

std::shared_ptr<const FilledBand> Flow::fill(Band which, int number) const {
    auto band = std::make_shared<FilledBand>(FilledBand{number, scope_});
    RuleScope scope = scope_;
    scope.page = static_cast<int>(pages_.size());
    const DataRow row = store_.row(number);
    std::vector<std::optional<TextBlock>> texts;
    // By the top of the texts that grew; of those side by side, the tallest counts.
    std::map<double, double> growth;
    work::objects_handled.add(static_cast<std::int64_t>(layout_.objects.size()));
    for (const PageObject& object : layout_.objects) {
        if (on_step_)
            on_step_();
        if (object.band != which || !is_shown(store_, object, row, scope))
            continue;
        Item& item = band->items.emplace_back(Item{&object, object.at});
        auto& text = texts.emplace_back();
        if (has_text(object) && (object.wrap || (object.kind == Kind::text && object.content.contains('{'))))
            text = text_of(store_, object, row, scope);
        if (grows(object)) {
            item.at.setHeight(text->height());
            growth[object.at.top()] = std::max(growth[object.at.top()], text->height());
        }
    }

    const auto growth_above = [&](double y) {
        double sum = 0;
        for (auto grown = growth.begin(); grown != growth.lower_bound(y); ++grown)
            sum += grown->second;
        return sum;
    };
    for (auto text = texts.begin(); Item & item : band->items) {
        if (on_step_)
            on_step_();
        const QRectF& designed = item.object->at;
        item.at.translate(0, growth_above(designed.top()));
        if (item.object->kind == Kind::box || item.object->kind == Kind::line)
            item.at.setBottom(designed.bottom() + growth_above(designed.bottom()));
        if (const auto& block = *text++)
            measure_text(item, *block, number);
        band->ink_bottom = std::max(band->ink_bottom, item.at.normalized().bottom());
    }
    if (band->ink_bottom > tallest_band)
        throw Error("打印格式有误：内容超出了可打印的长度。");
    const double designed = layout_.bands[static_cast<int>(which)];
    band->height = designed > 0 ? designed + growth_above(std::numeric_limits<double>::max()) : band->ink_bottom;
    return band;
}

void Flow::start_page(int row) {
    pages_.emplace_back();
    const auto header = fill(Band::header, row), footer = fill(Band::footer, row);
    y_ = top_ = header->height;
    bottom_ = std::max(top_ + 5, height_ - footer->height);
    pages_.back() = {{header, 0, header->ink_bottom, 0}, {footer, 0, footer->ink_bottom, height_ - footer->height}};
}

void Flow::pour(const std::shared_ptr<const FilledBand>& band) {
    std::set<double> breaks;
    for (const Item& item : band->items)
        if (item.object->new_page)
            breaks.insert(item.at.top());

    // Empty room at the foot of a band may hang over the margin.
    if (y_ > top_ && !band->items.empty() && y_ + band->ink_bottom > bottom_ + hair)
        start_page(band->row);
    for (double from = 0;;) {
        double to = from + bottom_ - y_;
        const auto forced = y_ > top_ ? breaks.lower_bound(from) : breaks.upper_bound(from + hair);
        if (forced != breaks.end() && *forced <= to) {
            to = *forced;
        } else if (to >= band->ink_bottom - hair || band->items.empty()) {
            pages_.back().push_back({band, from, band->ink_bottom + 1, y_});
            y_ += band->height - from;
            return;
        } else {
            to = clean_cut(*band, from, to);
        }
        pages_.back().push_back({band, from, to, y_});
        start_page(band->row);
        from = to;
    }
}

void paint_slice(QPainter& painter, const DataStore& store, const Slice& slice, int page, int page_count) {
    RuleScope scope = slice.band->scope;
    scope.page = page;
    scope.page_count = page_count;
    painter.save();
    painter.translate(0, slice.y - slice.from);
    if (!slice.is_whole())
        painter.setClipRect(QRectF(QPointF(-1000, slice.from - 0.1), QPointF(2000, slice.to + 0.1)), Qt::IntersectClip);
    for (const Item& item : slice.band->items)
        if (slice.holds(item.at))
            paint_object(painter, item.at, store, *item.object, store.row(slice.band->row), scope);
    painter.restore();
}

void list_objects(const Slice& slice, std::vector<PlacedObject>& objects) {
    const auto add = [&](PlacedObject object) {
        if (!slice.holds(object.at))
            return;
        if (!slice.is_whole()) {
            object.at.setTop(std::max(object.at.top(), slice.from));
            object.at.setBottom(std::min(object.at.bottom(), slice.to));
        }
        object.at.translate(0, slice.y - slice.from);
        objects.push_back(std::move(object));
    };
    for (const Item& item : slice.band->items) {
        const PageObject& object = *item.object;
        add({object.name, object.kind == Kind::column ? object.content : QString(), slice.band->row, item.at});
        std::ranges::for_each(item.fields, add);
    }
}

} // namespace

Pagination paginate_page(const DataStore& store, PageLayout layout, QSizeF room, const std::function<void()>& on_step) {
    // The slices point into it.
    const auto kept = std::make_shared<const PageLayout>(std::move(layout));
    Pagination pagination;
    for (std::vector<Slice>& slices : Flow(store, *kept, room.height(), on_step).pages()) {
        PrintedPage& page = pagination.pages.emplace_back();
        for (const Slice& slice : slices) {
            page.last_row = std::max(page.last_row, slice.band->row);
            list_objects(slice, page.objects);
        }
        page.paint = [&store, kept, slices = std::move(slices)](QPainter& painter, int number, int count) {
            for (const Slice& slice : slices)
                paint_slice(painter, store, slice, number, count);
        };
    }
    return pagination;
}
