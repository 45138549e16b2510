#include "platform/views/presentation.h"
#include "platform/views/print/preview.h"

#include <QBoxLayout>

namespace {

// A `page` layout on screen.
class PagePresentation final : public Presentation {
public:
    explicit PagePresentation(DataWindow& host) : Presentation(host), pages_(new PrintPreview(host)) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins({});
        box->addWidget(pages_);
    }

    void changed(Change, int) override { pages_->refresh(); }

private:
    PrintPreview* pages_;
};

} // namespace

Presentation* make_page_presentation(DataWindow& host) {
    return new PagePresentation(host);
}
