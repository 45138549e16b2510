#include "system/printing/print_options.h"

#include "system/printing/page_setup.h"
#include "system/printing/print_dialog.h"

// The print dialog of documents; its 打印设置 chooses their paper.
class w_dw_print_options final : public PrintDialog {
public:
    explicit w_dw_print_options(const PrintRequest& request)
        : PrintDialog(request, {"打印(&P)", "打印设置", "退出(&X)", "(&D)打印参数选择："}) {}

private:
    void set_up() override {
        open_window(request.page.sklx == PrintKind::form ? "w_printsetup_td" : "w_printsetup", request.page);
    }
};

REGISTER_WINDOW(w_dw_print_options);

bool print_with_options(const stru_cw_sksj& document) {
    PrintOptions options;
    return open_window("w_dw_print_options", PrintRequest{document.dw1, &options, document}).integer() == 1 &&
           print(*document.dw1, options);
}
