#include "functions/configuration.h"
#include "functions/globals.h"
#include "platform/runtime/workpath.h"
#include "shell/startup/application.h"
#include "support/desk/desk.h"
#include "support/main/environment.h"
#include "support/office/office.h"
#include "system/staff/password.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// docs/installing.md's commands, run as they stand on a cluster of this test's own, and desks at it. The page and the
// program cannot part: what the page says is what is run.

namespace {

using testing::HasSubstr;

const QString password = "Lakeside-2026";

// The page's shell blocks under a heading of its own, without their indent.
QStringList commands_under(const QString& heading) {
    QFile file(QCoreApplication::applicationDirPath() + "/installing.md");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error("docs/installing.md was not copied beside the tests");
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype start = page.indexOf("\n## " + heading + '\n');
    if (start < 0)
        throw Error("the page has no heading " + heading);
    const QString section = page.mid(start + 1, page.indexOf("\n## ", start + 1) - start);
    QStringList blocks;
    static const QRegularExpression fence(R"(\n( *)```sh\n(.*?)\n *```\n)",
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& block : fence.globalMatch(section)) {
        const QString indent = block.captured(1);
        QStringList lines = block.captured(2).split('\n');
        for (QString& line : lines)
            if (line.startsWith(indent))
                line.remove(0, indent.size());
        blocks << lines.join('\n');
    }
    return blocks;
}

// The office's name and places, in the place of those of the page; each must be there, so that a page that moves on
// does not leave this test at the machine's own server.
QString adapted(QString commands, const std::vector<std::pair<QString, QString>>& places) {
    for (const auto& [page, here] : places) {
        if (!commands.contains(page))
            throw Error("the page no longer says " + page);
        commands.replace(page, here);
    }
    // The page calls the database `office`, and tells an office of another name to put its own in each place.
    return commands.replace(QRegularExpression(R"(\boffice\b)"), "lakeside");
}

QString missing_tool() {
    for (const char* tool : {"pg_createcluster", "pg_ctlcluster", "pg_conftool", "openssl", "runuser", "setsid"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QString("it has no %1").arg(tool);
    if (!QFile::exists("/usr/lib/postgresql/15/bin/postgres"))
        return "the page is PostgreSQL 15's, which it lacks";
    return {};
}

int free_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(s);
    return bound ? ntohs(address.sin_port) : 0;
}

// The office's Debian cluster "15 page" beside the machine's own "15 main", which is the default one and is down, as
// on a machine where PostgreSQL serves something else: a command of the page that went to the default cluster
// fails. Only this test sees them: their configuration lies under a directory of its own, which the cluster tools
// take in the place of /etc/postgresql.
class PageServer {
public:
    ~PageServer() {
        if (!created_)
            return;
        for (const char* cluster : {"page", "main"}) {
            QProcess drop;
            drop.setProcessEnvironment(environment());
            drop.start("pg_dropcluster", {"--stop", "15", cluster});
            drop.waitForFinished(60'000);
        }
    }

    int port() const { return port_; }
    QString path(const QString& name) const { return root_.filePath(name); }

    // As root, in a session without a terminal, so that a password is asked for on the standard input.
    void run(const QString& commands, const QByteArray& input = {}) {
        QProcess shell;
        shell.setProcessEnvironment(environment());
        shell.setWorkingDirectory(root_.path());
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start("setsid", {"--wait", "bash", "-c", "set -euo pipefail\n" + commands});
        shell.write(input);
        shell.closeWriteChannel();
        if (!shell.waitForFinished(180'000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
            throw Error("these commands failed:\n" + commands + "\n\n" + shell.readAll());
    }

    // Neither is started, as where no systemd starts them. Their logs, sockets and process numbers stay here too. The
    // office's is encrypted with a certificate of the machine's host name, as Debian makes them where it has one.
    void create() {
        created_ = true;
        run(QString("chown postgres %1\n"
                    "runuser -u postgres -- openssl req -x509 -nodes -days 1 -subj /CN=\"$(hostname)\" "
                    "-out %1/snakeoil.pem -keyout %1/snakeoil.key 2>/dev/null\n"
                    "pg_createcluster 15 main -d %1/main -s %1 -l %1/main.log -p %3 >/dev/null\n"
                    "pg_createcluster 15 page -d %1/data -s %1 -l %1/log -p %2 -o external_pid_file=%1/pid -o ssl=on "
                    "-o ssl_cert_file=%1/snakeoil.pem -o ssl_key_file=%1/snakeoil.key >/dev/null")
                .arg(root_.path())
                .arg(port_)
                .arg(free_port()));
    }

private:
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Nothing of the other tests' server.
        for (const QString& name : environment.keys())
            if (name.startsWith("PG"))
                environment.remove(name);
        environment.insert("PG_CLUSTER_CONF_ROOT", path("etc"));
        environment.insert("PGCLUSTER", "15/main");
        return environment;
    }

    QTemporaryDir root_;
    int port_ = free_port();
    bool created_ = false;
};

class PageOfInstalling : public DatabaseTest {
protected:
    PageOfInstalling() {
        cheap_password_hashes = true;
        sqlca.close();
    }
    ~PageOfInstalling() override {
        program_.reset();
        sqlca.close();
    }

    void set_up_server() {
        server_.create();
        server_.run(
            adapted(commands_under("The server").join('\n'), {{"apt install postgresql\n", ""},
                                                              {"cluster=main", "cluster=page"},
                                                              {"/CN=server", "/CN=localhost"},
                                                              {"DNS:server", "DNS:localhost"},
                                                              {"listen_addresses '*'", "listen_addresses localhost"},
                                                              {"192.168.1.0/24", "samehost"}}),
            (password + '\n' + password + '\n').toUtf8());
    }

    // The page's steps that write a desk's files, for a desk whose home is `home`; then the program works there.
    void set_up_desk(const QString& home) {
        home_.emplace("HOME", home.toUtf8());
        QStringList steps = commands_under("Each desk");
        steps.removeIf([](const QString& step) { return !step.contains("~/"); });
        const QString port = QString::number(server_.port());
        server_.run(adapted(steps.join('\n'), {{"Host=server", "Host=localhost"},
                                               {"Port=5432", "Port=" + port},
                                               {"'server:5432:", "'localhost:" + port + ':'},
                                               {"THE-PASSWORD", password}}));
        gs_workpath = home + "/.local/share/cyhopl/";
    }

    void start_program() {
        sqlca.close();
        program_.reset();
        program_ = std::make_shared<n_pfc_appsrv>();
        const QString directory = gs_workpath;
        desk.run([&] { program_->pfc_open(directory); });
    }

    PageServer server_;

private:
    std::optional<EnvironmentSetting> home_;
    std::shared_ptr<n_pfc_appsrv> program_;

protected:
    Desk desk;
};

TEST_F(PageOfInstalling, DesksLogInEncryptedAndByPasswordAndAreRefusedOtherwise) {
    if (geteuid() != 0)
        GTEST_SKIP() << "The page's server commands are root's, and this test is not root.";
    if (const QString missing = missing_tool(); !missing.isEmpty())
        GTEST_SKIP() << "The page's commands cannot run on this machine: " << missing.toStdString() << '.';
    set_up_server();
    const QTemporaryDir home;
    set_up_desk(home.path());

    // As the page says of verify-full: the certificate that the page made, in the cluster's data directory, is the
    // one that the desk trusts.
    ASSERT_TRUE(QDir(home.path()).mkpath(".postgresql"));
    ASSERT_TRUE(QFile::copy(server_.path("data/server.crt"), home.filePath(".postgresql/root.crt")));

    const struct {
        QString sslmode;
        QByteArray password;
        QString reason;
        // The password is not in it.
        bool names_settings = true;
        QString host = "localhost";
    } refused[] = {
        {"disable", {}, "数据库服务器不允许本机以用户 sales 连接数据库 lakeside（见服务器的 pg_hba.conf）。"},
        {"require", "not-the-password", "数据库服务器拒绝了用户 sales 的密码：密码错误。", false},
        // The desk checks the certificate, which names the server and not its address.
        {"verify-full", {}, "无法验证数据库服务器 127.0.0.1 的证书。", true, "127.0.0.1"}};
    for (const auto& one : refused) {
        SCOPED_TRACE(one.reason.toStdString());
        ASSERT_TRUE(set_profile_string("Database", "sslmode", one.sslmode));
        ASSERT_TRUE(set_profile_string("Database", "Host", one.host));
        std::optional<EnvironmentSetting> given;
        if (!one.password.isEmpty())
            given.emplace("PGPASSWORD", one.password);
        start_program();
        const QString box = desk.read_box();
        EXPECT_THAT(box.toStdString(), HasSubstr(one.reason.toStdString()));
        EXPECT_EQ(box.contains("cyhopl.ini"), one.names_settings) << box.toStdString();
        EXPECT_FALSE(sqlca.is_open());
    }

    // The first desk installs the office, and logs in, sure by the certificate's name that the server is the office's.
    ASSERT_TRUE(set_profile_string("Database", "sslmode", "verify-full"));
    ASSERT_TRUE(set_profile_string("Database", "Host", "localhost"));
    start_program();
    ASSERT_EQ(desk.window_class(), "w_admsin");
    for (int twice = 0; twice < 2; ++twice) {
        desk.type("secret");
        desk.press(Qt::Key_Return);
    }
    desk.see("设置成功!");
    desk.click("登录");
    desk.fill("sle_1", "ADMIN");
    desk.fill("sle_pwd", "secret");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.window_class(), "w_xtcsb");
    EXPECT_EQ(sqlca.row("select current_database(), current_user"_sql)->values(), (Values{"lakeside", "sales"}));
    // The server soon ends the connection of a desk that is cut off.
    EXPECT_EQ(sqlca
                  .row(R"(select current_setting('tcp_keepalives_idle'), current_setting('tcp_keepalives_interval'),
                                 current_setting('tcp_keepalives_count'), current_setting('tcp_user_timeout'))"_sql)
                  ->values(),
              (Values{"60", "10", "3", "30000"}));
    // Each of its connections.
    const Sql encryption = R"(
        select string_agg(distinct ssl || ' ' || version, ', ')
        from pg_stat_ssl join pg_stat_activity using (pid) where usename = 'sales'
    )"_sql;
    const QString connections = sqlca.value(encryption).text();
    EXPECT_EQ(connections, "true TLSv1.3");
}

class AnyServer : public Office {};

// A desk's settings file may ask libpq for encryption, which a server without it cannot give.
SERVER_TEST_F(AnyServer, ADeskThatAsksForEncryptionIsRefusedWithout) {
    if (sqlca.value("select current_setting('ssl')"_sql).text() != "off")
        GTEST_SKIP() << "The tests' server is encrypted.";
    sqlca.close();
    configure_database(address());
    ASSERT_TRUE(set_profile_string("Database", "sslmode", "require"));
    start_program();
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr("数据库服务器不支持加密连接，而本机要求加密。"));
}

} // namespace
