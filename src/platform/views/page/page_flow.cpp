#include "platform/core/error.h"
#include "platform/core/text.h"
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
    // Its {columns}, from the top down.
    std::vector<PlacedObject> fields;
    // The text that it was measured by, where it serves every page that its band runs over.
    std::optional<TextBlock> text;
    // It grew, and as the tallest of those that start where it does, moved what stands below it.
    bool pushes = false;
};

// A band as it turns out for one row.
struct FilledBand {
    int row = 0;
    RuleScope scope;
    std::vector<Item> items;
    double height = 0;
    // Below this there is nothing to see.
    double ink_bottom = 0;
    // Above its top, objects may stand out of it.
    double ink_top = 0;
    // What its texts grew by in all.
    double grown = 0;
    // Where its objects' boxes stand, and how far a text may reach out of its box, unless it has one that stands in
    // no width or height and may reach anywhere.
    QRectF extent;
    double spill = 0;
    bool unbounded = false;

    // A band that stands whole on one page is painted once, and lays its texts out again for that rather than keep
    // every page's texts all the while.
    void once() {
        for (Item& item : items)
            item.text.reset();
    }
};

// The part of a band between two heights, at `y` on its page.
struct Slice {
    std::shared_ptr<const FilledBand> band;
    double from = 0, to = 0, y = 0;
    // Of a band that is not whole, the items that may stand in it, in the band's order.
    std::vector<int> near;

    bool is_whole() const { return from == 0 && to >= band->ink_bottom - hair; }
    // The first part of a band holds what stands above its top too.
    double upper() const { return from == 0 ? std::min(0.0, band->ink_top) : from; }
    bool holds(const QRectF& at) const {
        const QRectF box = at.normalized();
        if (box.height() < hair)
            return is_whole() || (box.top() >= upper() && box.top() <= to);
        return is_whole() || (box.bottom() > upper() + hair && box.top() < to - hair);
    }
};

bool grows(const PageObject& object) {
    return has_text(object) && object.wrap && object.at.height() == 0;
}

// Its text may stand anywhere about its box: it has no width to keep to, or lines beside a point.
bool reaches_anywhere(const PageObject& object) {
    return has_text(object) && (object.at.width() < hair || (!object.wrap && object.at.height() < hair));
}

void measure_text(Item& item, const TextBlock& text, int row) {
    const QTransform fit = text.fitted_to(text_box(*item.object, item.at), vertical_alignment(*item.object));
    if (item.object->wrap) {
        item.line_height = text.line_height() * fit.m22();
        item.text_bottom = item.at.top() + text.height() * fit.m22();
    }
    for (const auto& [blank, line, at, free_after] : text.places())
        if (const QString& column = text.blanks()[blank].column; !column.isEmpty())
            item.fields.push_back({item.object->name, column, row, fit.mapRect(at), free_after * fit.m11()});
}

// The items of a band by the height at which they start, for the pages that it runs over one after another.
class Reach {
public:
    explicit Reach(const FilledBand& band) : band_(band) {
        for (int i = 0; i < static_cast<int>(band.items.size()); ++i) {
            const Item& item = band.items[i];
            QRectF extent = item.at.normalized();
            // A field may stand out of a text too short for its line.
            if (!item.fields.empty())
                extent |= item.fields.front().at.normalized() | item.fields.back().at.normalized();
            extents_.push_back(extent);
            by_top_.push_back(i);
        }
        std::ranges::stable_sort(by_top_, {}, [&](int i) { return extents_[i].top(); });
    }

    // Those that start above `to` and end below `from`, and perhaps a few more, by their tops. `from` only goes down
    // the band.
    const std::vector<int>& near(double from, double to) {
        // Far enough to be sure.
        constexpr double beyond = 1;
        // Above the band's top, objects belong to its first page.
        if (from > hair)
            std::erase_if(near_, [&](int i) { return extents_[i].bottom() < from - beyond; });
        for (; next_ < by_top_.size() && extents_[by_top_[next_]].top() <= to + beyond; ++next_)
            near_.push_back(by_top_[next_]);
        return near_;
    }

    // The lowest place, at most at `limit`, that runs through no line of text and no picture, and leaves no heading at
    // the foot of the page apart from what follows it.
    double clean_cut(double from, double limit) {
        const std::optional<double> cut = clean_below(from, limit);
        if (!cut)
            return limit;
        if (const Item* heading = left_alone(from, *cut))
            return clean_below(from, heading->at.top()).value_or(*cut);
        return *cut;
    }

    // As above but for the headings; none where the page would hold nothing of the band.
    std::optional<double> clean_below(double from, double limit) {
        const std::vector<int>& near = this->near(from, limit);
        double cut = limit;
        // From the lowest top up, so that one round mostly finds it.
        for (bool moved = true; moved && cut > from + hair;) {
            moved = false;
            for (const int i : near | std::views::reverse) {
                const Item& item = band_.items[i];
                const double top = item.at.top();
                const double bottom = item.line_height > 0 ? item.text_bottom : item.at.bottom();
                if (item.object->kind == Kind::line || item.object->kind == Kind::box || cut >= bottom - hair)
                    continue;
                const double above = item.line_height > 0
                                         ? top + std::floor((cut - top + hair) / item.line_height) * item.line_height
                                         : top;
                if (cut > top + hair && above < cut - hair) {
                    cut = above;
                    moved = true;
                }
            }
        }
        return cut > from + hair ? std::optional(cut) : std::nullopt;
    }

    // The lowest heading that the page above `cut` would end with, below its top, with nothing after it.
    const Item* left_alone(double from, double cut) {
        const Item* heading = nullptr;
        for (const int i : near(from, cut))
            if (const Item& item = band_.items[i]; item.object->with_next && item.at.top() > from + hair &&
                                                   item.at.bottom() <= cut + hair &&
                                                   (!heading || item.at.top() > heading->at.top()))
                heading = &item;
        if (!heading)
            return nullptr;
        for (const int i : near(from, cut))
            if (const Item& item = band_.items[i];
                &item != heading && item.at.top() >= heading->at.bottom() - hair && item.at.top() < cut - hair)
                return nullptr;
        return heading;
    }

    // Those that may stand between the heights, in the band's order.
    std::vector<int> between(double from, double to) {
        std::vector<int> held = near(from, to);
        std::ranges::sort(held);
        return held;
    }

private:
    const FilledBand& band_;
    std::vector<QRectF> extents_;
    std::vector<int> by_top_;
    std::size_t next_ = 0;
    std::vector<int> near_;
};

// How a band is called where it is named.
QString band_name(Band band) {
    switch (band) {
    case Band::header: return "页眉";
    case Band::footer: return "页脚";
    case Band::summary: return "汇总";
    case Band::detail: break;
    }
    return "明细";
}

// An object called by where it stands in its band, and by `what` it is.
QString placed_name(const PageObject& object, const QString& what) {
    const QRectF at = object.at.normalized();
    return band_name(object.band) + QString("左 %1 毫米、上 %2 毫米处的“%3”").arg(at.left()).arg(at.top()).arg(what);
}

// How an object is called where it is named, with its band, as the designers show it: by its label or its column's,
// a text by what it says, a frame, line or picture by what it is and where it stands; by its name only where it is
// none of those. The second is what it is called by, without its band.
std::pair<QString, QString> object_name(const Definition& layout, const PageObject& object) {
    static const QRegularExpression colon(R"([:：]\s*$)");
    QString description = description_of(layout, object);
    if (description.isEmpty() && object.kind == Kind::text)
        description = excerpt(object.content.section(u'\n', 0, 0).remove(colon).trimmed());
    const QString band = band_name(object.band);
    if (!description.isEmpty())
        return {band + "的“" + description + "”", description};
    const auto shape = [&](const QString& what) { return std::pair{placed_name(object, what), QString()}; };
    switch (object.kind) {
    case Kind::box: return shape("方框");
    case Kind::line: return shape("线条");
    case Kind::picture: return shape("图片");
    default: return {band + "的“" + object.name + "”", object.name};
    }
}

// How each of the objects that one refusal lists is called: as above, but where two of them would read alike, each
// by where it stands as well, so that the operator can tell them apart in the designer.
QHash<QString, QString> names_told_apart(const Definition& layout, const std::vector<const PageObject*>& objects) {
    QHash<QString, std::pair<QString, QString>> named;
    QHash<QString, int> readers;
    for (const PageObject* object : objects)
        if (!named.contains(object->name))
            ++readers[(named[object->name] = object_name(layout, *object)).first];
    QHash<QString, QString> names;
    for (const PageObject* object : objects) {
        const auto& [name, what] = named[object->name];
        names[object->name] = readers[name] > 1 && !what.isEmpty() ? placed_name(*object, what) : name;
    }
    return names;
}

// The items of the band that may stand in the slice.
std::vector<const Item*> items_of(const Slice& slice) {
    std::vector<const Item*> items;
    if (slice.is_whole())
        for (const Item& item : slice.band->items)
            items.push_back(&item);
    else
        for (const int i : slice.near)
            items.push_back(&slice.band->items[static_cast<std::size_t>(i)]);
    return items;
}

// Adds the texts whose growth moved `item` out of its place: `up` in a footer, which stands on the paper's foot, those
// at or below its top; else those above it, or above the foot of a frame that they stretch; and itself.
void add_pushers(const FilledBand& band, const Item& item, bool up, std::vector<const Item*>& pushers) {
    const QRectF designed = item.object->at.normalized();
    const bool frame = item.object->kind == Kind::box || item.object->kind == Kind::line;
    for (const Item& other : band.items)
        if (other.pushes &&
            (&other == &item || (up ? other.object->at.top() >= designed.top()
                                    : other.object->at.top() < (frame ? designed.bottom() : designed.top()) - hair)))
            pushers.push_back(&other);
}

// Whether `at` stands within `room`, edges included; a line too.
bool stands_within(const QRectF& room, const QRectF& at) {
    const QRectF box = at.normalized();
    return box.left() >= room.left() && box.right() <= room.right() && box.top() >= room.top() &&
           box.bottom() <= room.bottom();
}

// Pours the bands of a layout into pages. With groups, each group of the first level is a document of its own.
class Flow {
public:
    Flow(const DataStore& store, const PageLayout& layout, double height, const QRectF& paper,
         const std::function<void()>& on_step)
        : store_(store), layout_(layout), height_(height), paper_(paper), on_step_(on_step) {
        for (const PageObject& object : layout_.objects)
            objects_[static_cast<std::size_t>(object.band)].push_back(&object);
    }

    struct Laid {
        std::vector<std::vector<Slice>> pages;
        // As the layout's refusal says it; empty where all that it prints stands on the paper.
        QString off_paper;
    };

    Laid pages() && {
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
        end_page();
        return {std::move(pages_), off_paper()};
    }

private:
    // Notes the texts that their boxes hold only too small to read.
    std::shared_ptr<FilledBand> fill(Band which, int number);
    void start_page(int row);
    void pour(const std::shared_ptr<FilledBand>& band);
    // Refuses the page that is done where its header or footer stands out of the paper.
    void end_page();
    // Refuses the layout, since `what` does not fit. Names the texts that made the bands of the page's header and
    // footer grow.
    [[noreturn]] void refuse(const QString& what) const;
    // The same, naming the texts of `pushers`.
    [[noreturn]] void refuse(const QString& what, const std::vector<const Item*>& pushers) const;
    // A frame of the header that reaches down to the footer stops at its top, however the texts above it grew; any
    // other object that they push into the footer is noted.
    void stop_at_footer(FilledBand& header, const FilledBand& footer);
    QString off_paper() const;
    // Notes what the slice prints of its band that would stand out of the paper.
    void keep_on_paper(const Slice& slice);
    // Notes that the `objects` are `what` of the layout, and what pushed them there.
    void note(const QString& what, const std::vector<const PageObject*>& objects,
              const std::vector<const Item*>& pushers);
    // A band that must be split does not go on over pages with less room than this between the header and the footer.
    static constexpr double least_room = 5;

    const DataStore& store_;
    const PageLayout& layout_;
    const double height_;
    // From the corner of the room between the margins.
    const QRectF paper_;
    std::array<std::vector<const PageObject*>, 4> objects_;
    // Called as each object of a band is laid out, and again as it is placed.
    const std::function<void()>& on_step_;
    RuleScope scope_;
    std::vector<std::vector<Slice>> pages_;
    // Of each way of leaving the paper, in the order first met: the objects by their bands, and the texts whose
    // growth took them there, each once.
    struct Finding {
        QString what;
        std::vector<const PageObject*> objects, pushers;
        QSet<QString> named;
    };
    std::vector<Finding> findings_;
    // The room between the header and the footer, and how far it is filled.
    double top_ = 0, bottom_ = 0, y_ = 0;
};

std::shared_ptr<FilledBand> Flow::fill(Band which, int number) {
    auto band = std::make_shared<FilledBand>(FilledBand{number, scope_});
    RuleScope scope = scope_;
    scope.page = static_cast<int>(pages_.size());
    const DataRow row = store_.row(number);
    // By the top of the texts that grew; of those side by side, the tallest counts.
    std::map<double, double> growth;
    const std::vector<const PageObject*>& objects = objects_[static_cast<std::size_t>(which)];
    work::objects_handled.add(static_cast<std::int64_t>(objects.size()));
    for (const PageObject* object : objects) {
        if (on_step_)
            on_step_();
        if (!is_shown(store_, *object, row, scope))
            continue;
        Item& item = band->items.emplace_back(Item{object, object->at});
        if (has_text(*object) && (object->wrap || (object->kind == Kind::text && object->content.contains('{'))))
            item.text = text_of(store_, *object, row, scope);
        if (grows(*object)) {
            item.at.setHeight(item.text->height());
            growth[object->at.top()] = std::max(growth[object->at.top()], item.text->height());
        }
        if (has_text(*object)) {
            band->spill =
                std::max(band->spill, Lettering{.points = object->size, .leading = object->leading}.line_height());
            band->unbounded = band->unbounded || reaches_anywhere(*object);
        }
    }

    // What the texts above a height grew by in all.
    std::vector<std::pair<double, double>> grown_above{{-std::numeric_limits<double>::infinity(), 0}};
    for (const auto& [top, grown] : growth)
        grown_above.emplace_back(top, grown_above.back().second + grown);
    const auto growth_above = [&](double y) {
        return std::prev(std::ranges::lower_bound(grown_above, y, {}, &std::pair<double, double>::first))->second;
    };
    std::vector<const PageObject*> unreadable;
    for (Item& item : band->items) {
        if (on_step_)
            on_step_();
        const QRectF& designed = item.object->at;
        item.pushes =
            grows(*item.object) && item.at.height() > hair && item.at.height() >= growth[designed.top()] - hair;
        item.at.translate(0, growth_above(designed.top()));
        if (item.object->kind == Kind::box || item.object->kind == Kind::line)
            item.at.setBottom(designed.bottom() + growth_above(designed.bottom()));
        if (item.text)
            measure_text(item, *item.text, number);
        if (has_text(*item.object)) {
            const TextBlock text = item.text ? *item.text : text_of(store_, *item.object, row, scope);
            // Of a text that the paper has already, only what was filled in is printed.
            if (text.shrinks_past_reading(text_box(*item.object, item.at)) &&
                !inked(item.at, store_, *item.object, row, scope, &text).isNull())
                unreadable.push_back(item.object);
        }
        if (item.text && text_tells_page(store_, *item.object))
            item.text.reset();
        band->ink_bottom = std::max(band->ink_bottom, item.at.normalized().bottom());
        band->ink_top = std::min(band->ink_top, item.at.normalized().top());
        band->extent = band->extent.isNull() ? item.at.normalized() : band->extent | item.at.normalized();
    }
    if (band->ink_bottom > tallest_band)
        throw Refusal("打印格式有误：内容超出了可打印的长度。");
    if (!unreadable.empty())
        note(QString("要缩小到 %1 磅以下才放得下").arg(least_points), unreadable, {});
    const double designed = layout_.bands[static_cast<int>(which)];
    band->grown = grown_above.back().second;
    band->height = designed > 0 ? designed + band->grown : band->ink_bottom;
    return band;
}

void Flow::start_page(int row) {
    if (!pages_.empty())
        end_page();
    pages_.emplace_back();
    const auto header = fill(Band::header, row), footer = fill(Band::footer, row);
    header->once();
    footer->once();
    y_ = top_ = header->height;
    bottom_ = height_ - footer->height;
    pages_.back() = {{header, 0, header->ink_bottom, 0}, {footer, 0, footer->ink_bottom, bottom_}};
    if (bottom_ < top_ - hair)
        refuse("页眉和页脚高出了纸张");
    stop_at_footer(*header, *footer);
    pages_.back().front().to = header->ink_bottom;
}

void Flow::stop_at_footer(FilledBand& header, const FilledBand& footer) {
    // Where the footer would stand had no text grown.
    const double designed_top = bottom_ + footer.grown;
    std::vector<const Item*> pushed;
    for (Item& item : header.items) {
        const QRectF designed = item.object->at.normalized();
        QRectF& at = item.at;
        if (designed.bottom() > designed_top + hair || at.normalized().bottom() <= bottom_ + hair)
            continue;
        const bool frame = item.object->kind == Kind::box || item.object->kind == Kind::line;
        if (frame && at.normalized().top() < bottom_ - hair)
            (at.height() >= 0 ? at.setBottom(bottom_) : at.setTop(bottom_));
        else
            pushed.push_back(&item);
    }
    if (!pushed.empty()) {
        std::vector<const PageObject*> objects;
        std::vector<const Item*> pushers;
        for (const Item* item : pushed) {
            objects.push_back(item->object);
            add_pushers(header, *item, false, pushers);
        }
        note("压住了页脚", objects, pushers);
    }
    header.ink_bottom = 0;
    for (const Item& item : header.items)
        header.ink_bottom = std::max(header.ink_bottom, item.at.normalized().bottom());
}

void Flow::end_page() {
    // After the rows, so that a header or a footer that leaves them no room is refused for that.
    for (const Slice& slice : pages_.back() | std::views::take(2))
        keep_on_paper(slice);
}

void Flow::keep_on_paper(const Slice& slice) {
    const FilledBand& band = *slice.band;
    if (band.items.empty())
        return;
    const double down = slice.y - slice.from;
    const QRectF paper = paper_ + QMarginsF(hair, hair, hair, hair);
    const QMarginsF spill(band.spill, band.spill, band.spill, band.spill);
    const auto in_slice = [&](QRectF at) {
        if (!slice.is_whole()) {
            at.setTop(std::max(at.top(), slice.upper()));
            at.setBottom(std::min(at.bottom(), slice.to));
        }
        return at.translated(0, down);
    };
    if (!band.unbounded && stands_within(paper, in_slice(band.extent) + spill))
        return;
    RuleScope scope = band.scope;
    scope.page = static_cast<int>(pages_.size());
    const DataRow row = store_.row(band.row);
    std::vector<const PageObject*> outside;
    std::vector<const Item*> pushers;
    for (const Item* item : items_of(slice)) {
        if (!slice.holds(item->at) ||
            (!reaches_anywhere(*item->object) && stands_within(paper, in_slice(item->at.normalized()) + spill)))
            continue;
        QRectF ink = inked(item->at, store_, *item->object, row, scope, item->text ? &*item->text : nullptr);
        if (ink.isNull() || !slice.holds(ink))
            continue;
        ink = in_slice(ink);
        if (stands_within(paper, ink))
            continue;
        outside.push_back(item->object);
        // What grows in a footer moves the rest of it up; elsewhere, down.
        if (item->object->band == Band::footer ? ink.top() < paper.top() : ink.bottom() > paper.bottom())
            add_pushers(band, *item, item->object->band == Band::footer, pushers);
    }
    if (!outside.empty())
        note("超出了纸张", outside, pushers);
}

void Flow::note(const QString& what, const std::vector<const PageObject*>& objects,
                const std::vector<const Item*>& pushers) {
    auto found = std::ranges::find(findings_, what, &Finding::what);
    Finding& finding = found != findings_.end() ? *found : findings_.emplace_back(Finding{what});
    // Those of a page layout each once, however many rows and pages they stand on.
    const auto add = [&](std::vector<const PageObject*>& to, const PageObject& object, const QString& list) {
        if (!finding.named.contains(list + object.name)) {
            finding.named.insert(list + object.name);
            to.push_back(&object);
        }
    };
    for (const PageObject* object : objects)
        add(finding.objects, *object, "o");
    for (const Item* pusher : pushers)
        add(finding.pushers, *pusher->object, "p");
}

QString Flow::off_paper() const {
    if (findings_.empty())
        return {};
    std::vector<const PageObject*> all;
    for (const Finding& finding : findings_) {
        all.insert(all.end(), finding.objects.begin(), finding.objects.end());
        all.insert(all.end(), finding.pushers.begin(), finding.pushers.end());
    }
    const QHash<QString, QString> names = names_told_apart(store_.definition(), all);
    // From the top of the page down.
    const auto listed = [&](std::vector<const PageObject*> objects) {
        std::ranges::stable_sort(objects, {}, [](const PageObject* object) { return static_cast<int>(object->band); });
        QStringList listed;
        for (const PageObject* object : objects)
            listed << names[object->name];
        return listed.join("、");
    };
    QStringList parts;
    for (const Finding& finding : findings_)
        parts << listed(finding.objects) + finding.what +
                     (finding.pushers.empty() ? QString() : "（" + listed(finding.pushers) + "太长）");
    return "打印格式有误：" + parts.join("，") + "，没有打印。";
}

void Flow::refuse(const QString& what) const {
    std::vector<const Item*> pushers;
    for (const Slice& slice : std::span(pages_.back()).first(2))
        for (const Item& item : slice.band->items)
            if (item.pushes)
                pushers.push_back(&item);
    refuse(what, pushers);
}

void Flow::refuse(const QString& what, const std::vector<const Item*>& pushers) const {
    std::vector<const PageObject*> objects;
    for (const Item* item : pushers)
        if (std::ranges::find(objects, item->object->name, &PageObject::name) == objects.end())
            objects.push_back(item->object);
    const QHash<QString, QString> names = names_told_apart(store_.definition(), objects);
    QStringList grown;
    for (const PageObject* object : objects)
        grown << names[object->name];
    throw Refusal("打印格式有误：" + what + (grown.isEmpty() ? QString() : "（" + grown.join("、") + "太长）") +
                  "，没有打印。");
}

void Flow::pour(const std::shared_ptr<FilledBand>& band) {
    std::set<double> breaks;
    for (const Item& item : band->items)
        if (item.object->new_page)
            breaks.insert(item.at.top());

    // Empty room at the foot of a band may hang over the margin.
    if (y_ > top_ && !band->items.empty() && y_ + band->ink_bottom > bottom_ + hair)
        start_page(band->row);
    std::optional<Reach> reach;
    const auto reached = [&]() -> Reach& { return reach ? *reach : reach.emplace(*band); };
    for (double from = 0;;) {
        double to = from + bottom_ - y_;
        const auto forced = y_ > top_ ? breaks.lower_bound(from) : breaks.upper_bound(from + hair);
        if (forced != breaks.end() && *forced <= to) {
            to = *forced;
        } else if (to >= band->ink_bottom - hair || band->items.empty()) {
            Slice& last = pages_.back().emplace_back(Slice{band, from, band->ink_bottom + 1, y_});
            if (!last.is_whole())
                last.near = reached().between(last.upper(), last.to);
            keep_on_paper(last);
            if (last.is_whole())
                band->once();
            y_ += band->height - from;
            return;
        } else {
            if (bottom_ - top_ < least_room)
                refuse("页眉和页脚之间放不下" + band_name(band->items.front().object->band));
            to = reached().clean_cut(from, to);
        }
        Slice& slice = pages_.back().emplace_back(Slice{band, from, to, y_});
        if (!slice.is_whole())
            slice.near = reached().between(slice.upper(), to);
        keep_on_paper(slice);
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
        painter.setClipRect(QRectF(QPointF(-1000, slice.upper() - 0.1), QPointF(2000, slice.to + 0.1)),
                            Qt::IntersectClip);
    for (const Item* item : items_of(slice))
        if (slice.holds(item->at))
            paint_object(painter, item->at, store, *item->object, store.row(slice.band->row), scope,
                         item->text ? &*item->text : nullptr);
    painter.restore();
}

void list_objects(const Slice& slice, std::vector<PlacedObject>& objects) {
    const auto add = [&](PlacedObject object) {
        if (!slice.holds(object.at))
            return;
        if (!slice.is_whole()) {
            object.at.setTop(std::max(object.at.top(), slice.upper()));
            object.at.setBottom(std::min(object.at.bottom(), slice.to));
        }
        object.at.translate(0, slice.y - slice.from);
        objects.push_back(std::move(object));
    };
    for (const Item* item : items_of(slice)) {
        const PageObject& object = *item->object;
        add({object.name, object.kind == Kind::column ? object.content : QString(), slice.band->row, item->at});
        // The fields go down the text's lines.
        auto fields = std::span(item->fields);
        if (!slice.is_whole())
            fields =
                std::span(std::ranges::partition_point(fields,
                                                       [&](const PlacedObject& field) {
                                                           return field.at.normalized().bottom() < slice.upper() - 1;
                                                       }),
                          std::ranges::partition_point(fields, [&](const PlacedObject& field) {
                              return field.at.normalized().top() <= slice.to + 1;
                          }));
        std::ranges::for_each(fields, add);
    }
}

} // namespace

Pagination paginate_page(const DataStore& store, PageLayout layout, QSizeF room, const QRectF& paper,
                         const std::function<void()>& on_step) {
    // The slices point into it.
    const auto kept = std::make_shared<const PageLayout>(std::move(layout));
    Pagination pagination;
    auto [pages, off_paper] = Flow(store, *kept, room.height(), paper, on_step).pages();
    pagination.off_paper = std::move(off_paper);
    for (std::vector<Slice>& slices : pages) {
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
