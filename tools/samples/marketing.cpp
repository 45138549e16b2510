#include "customers/marketing/marketing.h"
#include "customers/questionnaires/questionnaire.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "samples/records.h"
#include "samples/writing.h"

namespace sample {

void add_questionnaire_and_event(const QString& project, QDate day, const QString& event_name) {
    const QString event = wf_gethdbm(project);
    write("tb_kh_chhdb", {{"fds_hdbm", event},
                          {"fds_xmbm", project},
                          {"fds_hdlx", "068001"},
                          {"fds_hdmc", event_name},
                          {"fds_hdmd", "首期开盘"},
                          {"fdd_hdrq", day},
                          {"fdn_cxsj", 3},
                          {"fdn_hdfy", 50000},
                          {"fdn_yjcx", 200},
                          {"fds_fzr", "陈建国"},
                          {"fds_czybm", super_user_code},
                          {"fdb_scbs", 0}});

    const QString topic = wf_getztbm();
    const QString name = read("select fds_xmmc from tb_zl_xmb where fds_xmbm = ?"_sql(project))["fds_xmmc"].text();
    write("tb_kh_wjzjb", {{"fds_ztbm", topic},
                          {"fds_ztmc", name + "购房意向调查"},
                          {"fds_xmbm", project},
                          {"fds_czybm", super_user_code},
                          {"fdb_scbs", 0}});
    const std::pair<QString, QStringList> questions[] = {{"您的年龄段", {"30岁以下", "30至45岁", "45岁以上"}},
                                                         {"您从哪里知道本项目", {"报纸", "网络", "朋友介绍"}},
                                                         {"您的意见", {""}}};
    const char* kinds[] = {answer_kind::single_choice, answer_kind::multiple_choice, answer_kind::free_text};
    QList<QStringList> codes;
    for (int position = 1; const auto& [text, answers] : questions) {
        const QString question = wf_getwtbm(topic);
        write("tb_kh_wjnrb", {{"fds_wtbm", question},
                              {"fds_ztbm", topic},
                              {"fds_wtmc", text},
                              {"fds_dalx", kinds[position - 1]},
                              {"fdn_px", position},
                              {"fdb_scbs", 0}});
        codes.append(QStringList());
        for (int place = 1; const QString& answer : answers) {
            codes.last() << wf_getdabm(question);
            write("tb_kh_wjdab", {{"fds_dabm", codes.last().last()},
                                  {"fds_wtbm", question},
                                  {"fds_ztbm", topic},
                                  {"fds_danr", answer},
                                  {"fdn_dapx", place++},
                                  {"fdb_scbs", 0}});
        }
        ++position;
    }

    // A dozen of its customers answered, and half of them came to the event.
    const QStringList customers =
        sqlca.texts("select fds_khbm from tb_kh_khzlb where fds_xmbm = ? order by fds_khbm limit 12"_sql(project));
    for (int index = 0; const QString& customer : customers) {
        if (index % 2 == 0)
            sqlca.execute("update tb_kh_khzlb set fds_hdbm = ? where fds_khbm = ?"_sql(event, customer));
        QList<std::pair<QString, QString>> given = {{codes[0][index % 3], questions[0].second[index % 3]},
                                                    {codes[1][index % 2], questions[1].second[index % 2]}};
        if (index % 4 == 0)
            given.append({codes[1][2], questions[1].second[2]});
        if (index % 3 == 0)
            given.append({codes[2][0], "希望多一些绿化"});
        for (const auto& [answer, text] : given)
            write("tb_kh_khwjb", {{"fds_bm", customer + answer},
                                  {"fds_khbm", customer},
                                  {"fds_ztbm", topic},
                                  {"fds_wtbm", answer.left(16)},
                                  {"fds_dabm", answer},
                                  {"fds_danr", text},
                                  {"fdd_wjrq", day.addDays(index % 3)},
                                  {"fds_czybm", super_user_code}});
        ++index;
    }
}

} // namespace sample
