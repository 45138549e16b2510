#include "customers/titles/settlement.h"
#include "system/templates/form_print.h"
#include "system/templates/letters.h"

// The area settlement slips, and the power of attorney by which a buyer has his title registered.
REGISTER_FORM_WINDOW(w_xt_pjdy_cq, "面积结算单", "04_09_2.gif");
REGISTER_FORM_WINDOW(w_kh_cqwts_td, "产权委托书", "04_09_3.gif");

// The slips of the sold units that the settlement window shows, each through the word-processor document of the
// project, in the order shown. A slip names the sale's buyer, so a unit gets one when the operator may be shown its
// deal; a unit not settled yet gets its slip all the same, every field crossed.
class w_kh_mjjsddy final : public w_xs_cyrgs {
public:
    explicit w_kh_mjjsddy(const LetterRequest& request) : w_xs_cyrgs(request, "面积结算单打印") {}

private:
    QStringList records() const override {
        QStringList sales;
        const Window* settlement = find_window("w_kh_cqmjjs");
        const auto* units = settlement ? settlement->findChild<DataWindow*>("dw_1") : nullptr;
        if (!units)
            return sales;
        std::vector<DataRow> sold;
        QStringList listed;
        for (const DataRow unit : units->rows())
            if (!unit["fds_xsdjh"].is_blank()) {
                sold.push_back(unit);
                listed << unit["fds_fcbm"].text();
            }
        const QStringList with_papers = units_with_papers(listed);
        const QSet<QString> allowed(with_papers.begin(), with_papers.end());
        for (const DataRow unit : sold)
            if (allowed.contains(unit["fds_fcbm"].text()))
                sales << unit["fds_xsdjh"].text();
        return sales;
    }
    Missing missing() const override { return Missing::crossed; }
};

REGISTER_WINDOW(w_kh_mjjsddy);
