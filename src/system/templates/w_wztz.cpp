#include "system/templates/w_wztz.h"

#include "framework/sheet.h"
#include "platform/runtime/help.h"
#include "system/templates/library.h"
#include "system/templates/uo_tdset.h"

// Holds the designer.
class w_wztz final : public wroot_response {
public:
    using Parameter = PositionRequest;

    explicit w_wztz(const PositionRequest& request)
        : wroot_response({.title = "套打位置调整", .size = {1100, 700}}), is_tdbm(request.form),
          is_yzmc(request.entry) {
        lay_out(Grow{tabs});
    }

private:
    void open() override {
        try {
            seed_library();
        } catch (const Refusal& refusal) {
            tell_library_missing(library_path(), refusal.text());
            throw Refusal();
        }
        tabs->addTab(new uo_tdset(is_tdbm, is_yzmc), find_template(is_tdbm).value_or(FormTemplate()).name);
    }

    void ue_help() override { show_help({"0606"}, traits().title); }

    const QString is_tdbm, is_yzmc;
    QTabWidget* tabs = new QTabWidget;
};

REGISTER_WINDOW(w_wztz);
