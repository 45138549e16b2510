#include "platform/views/print/printout.h"

#include "platform/core/error.h"
#include "platform/core/work.h"
#include "platform/views/crosstab/crosstab.h"
#include "platform/views/print/paper.h"
#include "platform/views/print/styles.h"

#include <QPainter>
#include <QScopeGuard>

namespace {

// The pictures that the page being painted could not draw go there.
std::vector<UnprintedPicture>* unprinted_on_page = nullptr;

Pagination paginate_crosstab(const DataStore& source, QSizeF room, const std::function<void()>& on_step) {
    const auto table = std::make_shared<DataStore>(cross_tabulate(source));
    table->retrieve();
    Pagination pagination = paginate_report({*table, source}, room, on_step);
    // The pages keep the table alive.
    for (PrintedPage& page : pagination.pages)
        page.paint = [table, paint = std::move(page.paint)](QPainter& painter, int number, int count) {
            paint(painter, number, count);
        };
    return pagination;
}

Pagination paginate(const DataStore& store, QSizeF room, const QRectF& paper, const std::function<void()>& on_step) {
    const Definition& definition = store.definition();
    switch (definition.style) {
    case Style::page: return paginate_page(store, {definition.bands, definition.objects}, room, paper, on_step);
    case Style::form: return paginate_page(store, form_layout(definition, room.width()), room, paper, on_step);
    case Style::crosstab: return paginate_crosstab(store, room, on_step);
    default: return paginate_report({store, store, definition.style == Style::graph}, room, on_step);
    }
}

} // namespace

void picture_not_printed(const QString& name, const QString& cause) {
    if (unprinted_on_page &&
        std::ranges::find(*unprinted_on_page, name, &UnprintedPicture::name) == unprinted_on_page->end())
        unprinted_on_page->push_back({name, cause});
}

Printout::Printout(const DataStore& store, const std::function<void()>& on_step, OffPaper off_paper)
    : store_(&store), sheet_(sheet_size(store.definition().paper)) {
    const Paper& paper = store.definition().paper;
    const double zoom = paper.zoom > 0 ? paper.zoom / 100.0 : 1;
    origin_ = {paper.margins.left(), paper.margins.top()};
    const QRectF sheet(-origin_ / zoom, sheet_ / zoom);
    pagination_ = paginate(store, (sheet_.shrunkBy(paper.margins) / zoom).expandedTo({10, 10}), sheet, on_step);
    pagination_.scale *= zoom;
    if (off_paper == OffPaper::refused && !pagination_.off_paper.isEmpty())
        throw Refusal(pagination_.off_paper);
}

int Printout::page_of_row(int row) const {
    const auto found = std::ranges::lower_bound(pagination_.pages, row, {}, &PrintedPage::last_row);
    return std::min(page_count(), static_cast<int>(found - pagination_.pages.begin()) + 1);
}

int Printout::last_page_of_row(int row) const {
    int page = page_of_row(row);
    while (page < page_count() && pagination_.pages[page].last_row == pagination_.pages[page - 1].last_row)
        ++page;
    return page;
}

void Printout::paint(QPainter& painter, int page) const {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(origin_);
    painter.scale(pagination_.scale, pagination_.scale);
    const auto outer = std::exchange(unprinted_on_page, &unprinted_);
    const auto restore = qScopeGuard([&] { unprinted_on_page = outer; });
    pagination_.pages.at(page - 1).paint(painter, page, page_count());
    painter.restore();
}

std::vector<PlacedObject> Printout::objects(int page) const {
    std::vector<PlacedObject> objects = pagination_.pages.at(page - 1).objects;
    work::objects_handled.add(static_cast<std::int64_t>(objects.size()));
    for (PlacedObject& object : objects) {
        object.at = {origin_ + object.at.topLeft() * pagination_.scale, object.at.size() * pagination_.scale};
        object.free_after *= pagination_.scale;
    }
    return objects;
}

std::optional<PlacedObject> Printout::object_at(int page, QPointF point) const {
    const Definition& designed = store_->definition();
    const QMarginsF reach(0.8, 0.8, 0.8, 0.8);
    const std::vector<PlacedObject> placed = objects(page);
    for (auto object = placed.rbegin(); object != placed.rend(); ++object) {
        // By the layout's guide to its objects: a search through them all for each one took the square of their count.
        const PageObject* design = designed.object(object->name);
        const PageObject::Kind kind = design && design->name == object->name ? design->kind : PageObject::Kind::text;
        const QRectF at = object->at.normalized();
        const bool drawn = kind == PageObject::Kind::line || kind == PageObject::Kind::box;
        const bool hollow = kind == PageObject::Kind::box && (at - reach).contains(point);
        if ((drawn ? at + reach : at).contains(point) && !hollow)
            return *object;
    }
    return std::nullopt;
}

QString printed_text(const DataStore& store, int row, int column) {
    const ColumnDef& definition = store.definition().columns[column];
    if (definition.password)
        return "******";
    if (definition.check)
        return store.value_at(row, column).text() == definition.check->first.text() ? "√" : "";
    return store.shown_at(row, column);
}
