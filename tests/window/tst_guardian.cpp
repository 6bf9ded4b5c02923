// The guardian that sets the display back for a program that died: what it
// makes of the program's lines, and its process, with a stand-in for the
// display that writes down what the guardian asked of it.

#include "app/Guardian.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(app::ModeRecord)

namespace {

const app::ModeRecord fullHd{{1920, 1080}, 0x42, 0x5e, 3.7795275590551185, 3.789473684210526};
const app::ModeRecord other{{1600, 900}, 0x43, 0x61, 1.0 / 3.0, 96.0 / 25.4};

// Where a descriptor of a process leads.
std::string linkOf(const QString& path) {
    char target[256];
    const ssize_t n = ::readlink(path.toLocal8Bit().constData(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

std::vector<std::string> bytes(const std::string& text) {
    std::vector<std::string> out;
    for (char c : text)
        out.emplace_back(1, c);
    return out;
}

// Stands in for the display in the guardian's process: every call is
// appended to a file as a line (plain system calls only: the process is a
// fork of this multithreaded test).
class WrittenWork : public app::GuardianWork {
public:
    explicit WrittenWork(std::string path) : path_(std::move(path)) {}
    void windowMade(unsigned long window) override { write("made " + std::to_string(window)); }
    void restore(const app::ModeRecord& r, unsigned long window) override {
        write("restore " + std::to_string(r.size.width) + 'x' + std::to_string(r.size.height) +
              ' ' + std::to_string(r.output) + ' ' + std::to_string(r.mode) + ' ' +
              std::to_string(window));
    }

private:
    void write(std::string line) {
        line += '\n';
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return;
        const ssize_t n = ::write(fd, line.data(), line.size());
        (void)n;
        ::close(fd);
    }
    std::string path_;
};

struct GuardianRun {
    QTemporaryDir dir;
    std::string path = (dir.path() + QStringLiteral("/work.txt")).toStdString();
    app::Guardian guardian =
        app::Guardian::start([p = path] { return std::make_unique<WrittenWork>(p); });

    QString written() const {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Waits until the guardian's process has ended; its exit status.
    int reap() {
        int status = 0;
        if (::waitpid(static_cast<pid_t>(guardian.pid()), &status, 0) < 0)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The guardian's loop runs once it has taken a window in.
    bool ready(unsigned long window) {
        guardian.windowMade(window);
        const QString made = QStringLiteral("made %1\n").arg(window);
        return QTest::qWaitFor([&] { return written().contains(made); }, 10000);
    }
};

} // namespace

class GuardianTest : public QObject {
    Q_OBJECT

private slots:
    void ledger_data() {
        using app::guardian::recordLine;
        using app::guardian::restoredLine;
        using app::guardian::windowLine;
        using Lines = std::vector<std::string>;
        QTest::addColumn<Lines>("chunks");
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<app::ModeRecord>("record");
        QTest::addColumn<qulonglong>("window");
        QTest::addColumn<bool>("mustRestore");

        const app::ModeRecord none;
        QTest::newRow("nothing said") << Lines{} << false << none << 0ull << false;
        QTest::newRow("recorded") << Lines{recordLine(fullHd)} << true << fullHd << 0ull << true;
        QTest::newRow("recorded, window made") << Lines{recordLine(fullHd), windowLine(0x400006)}
                                               << true << fullHd << 0x400006ull << true;
        QTest::newRow("set back") << Lines{recordLine(fullHd), windowLine(0x400006), restoredLine()}
                                  << true << fullHd << 0x400006ull << false;
        QTest::newRow("set back without a record")
            << Lines{restoredLine()} << false << none << 0ull << false;
        QTest::newRow("a window but no record")
            << Lines{windowLine(0x400006)} << false << none << 0x400006ull << false;
        QTest::newRow("one byte at a time")
            << bytes(recordLine(other) + windowLine(77)) << true << other << 77ull << true;
        QTest::newRow("two lines in one read")
            << Lines{recordLine(other) + windowLine(77)} << true << other << 77ull << true;
        const std::string cut = recordLine(fullHd);
        QTest::newRow("record cut off by the end")
            << Lines{cut.substr(0, cut.size() - 1)} << false << none << 0ull << false;
        QTest::newRow("set back, cut off")
            << Lines{recordLine(fullHd), "restore"} << true << fullHd << 0ull << true;
        QTest::newRow("the first record counts")
            << Lines{recordLine(fullHd), recordLine(other)} << true << fullHd << 0ull << true;
        QTest::newRow("a new window replaces the old")
            << Lines{recordLine(fullHd), windowLine(5), windowLine(9)} << true << fullHd << 9ull
            << true;
        QTest::newRow("malformed lines") << Lines{"record 0 900 1 2 3 4\n",
                                                  "record 1920 1080 0 2 3 4\n",
                                                  "record 1920 1080 1 0 3 4\n",
                                                  "record 1920 1080 1 2 -3 4\n",
                                                  "record 1920 1080 1 2 3 nan\n",
                                                  "record 70000 1080 1 2 3 4\n",
                                                  "record 1920 1080 1 2 3\n",
                                                  "record 1920x1080 1 2 3 4\n",
                                                  "window 0\n",
                                                  "window x\n",
                                                  "restored now\n",
                                                  "hello\n",
                                                  "\n"}
                                         << false << none << 0ull << false;
        QTest::newRow("malformed lines, then a good one")
            << Lines{"record 1920 1080 1 2 3\n", recordLine(other), "windows 5\n"} << true << other
            << 0ull << true;
    }

    void ledger() {
        QFETCH(std::vector<std::string>, chunks);
        QFETCH(bool, hasRecord);
        QFETCH(app::ModeRecord, record);
        QFETCH(qulonglong, window);
        QFETCH(bool, mustRestore);

        app::guardian::Ledger ledger;
        for (const std::string& chunk : chunks)
            ledger.feed(chunk);
        QCOMPARE(ledger.record().has_value(), hasRecord);
        if (hasRecord)
            QVERIFY(*ledger.record() == record); // exactly: the doubles too
        QCOMPARE(qulonglong(ledger.window()), window);
        QCOMPARE(ledger.mustRestore(), mustRestore);
    }

    // What the guardian's process does when the program's socket closes,
    // by what the program had said before.
    void processAtTheEnd_data() {
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("expected");

        QTest::newRow("gone after recording")
            << true << false
            << QStringLiteral("made 4194310\n"
                              "restore 1920x1080 66 94 4194310\n");
        QTest::newRow("set back, then ended") << true << true << QStringLiteral("made 4194310\n");
        QTest::newRow("nothing recorded") << false << false << QStringLiteral("made 4194310\n");
    }

    void processAtTheEnd() {
        QFETCH(bool, record);
        QFETCH(bool, restored);
        QFETCH(QString, expected);

        GuardianRun run;
        QVERIFY(run.guardian.running());
        if (record)
            run.guardian.recorded(fullHd);
        QVERIFY(run.ready(0x400006));
        if (restored)
            run.guardian.restored();
        else
            run.guardian = app::Guardian(); // the socket closes as at the program's death
        QCOMPARE(run.reap(), 0);
        QCOMPARE(run.written(), expected);
    }

    // A terminal's Ctrl+C, Ctrl+\ and hangup, or a SIGTERM to the whole
    // process group, reach the guardian too: it stays to see the end.
    void endingSignalsLeaveItRunning() {
        GuardianRun run;
        run.guardian.recorded(other);
        QVERIFY(run.ready(3));
        const auto pid = static_cast<pid_t>(run.guardian.pid());
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
            QCOMPARE(::kill(pid, sig), 0);
        run.guardian = app::Guardian();
        QCOMPARE(run.reap(), 0);
        QCOMPARE(run.written(), QStringLiteral("made 3\nrestore 1600x900 67 97 3\n"));
    }

    // It holds nothing of the program's but its socket: a pipe that the
    // program's caller waits on ends when the program's end of it closes.
    void holdsNoInheritedDescriptor() {
        int pipeFds[2];
        QCOMPARE(::pipe(pipeFds), 0);
        GuardianRun run;
        QVERIFY(run.ready(1));
        ::close(pipeFds[1]);
        pollfd p{pipeFds[0], POLLIN, 0};
        QCOMPARE(::poll(&p, 1, 0), 1);
        QVERIFY(p.revents & POLLHUP);
        ::close(pipeFds[0]);

#if defined(__linux__)
        const QString fdDir = QStringLiteral("/proc/%1/fd").arg(run.guardian.pid());
        QStringList open = QDir(fdDir).entryList(QDir::NoDotAndDotDot | QDir::System);
        open.sort();
        QCOMPARE(open, (QStringList{"0", "1", "2", "3"}));
        for (const char* fd : {"/0", "/1", "/2"})
            QCOMPARE(linkOf(fdDir + fd), std::string("/dev/null"));
        QVERIFY(linkOf(fdDir + "/3").starts_with("socket:"));
#endif
        run.guardian.restored();
        QCOMPARE(run.reap(), 0);
    }

    // A guardian that was killed, or is stopped, neither ends nor holds up
    // the program: no SIGPIPE, no blocking on a full socket.
    void aLostGuardianCostsNothing() {
        GuardianRun run;
        QVERIFY(run.ready(1));
        const auto pid = static_cast<pid_t>(run.guardian.pid());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        // Far more than a socket's buffer holds.
        for (int i = 0; i < 100000; ++i)
            run.guardian.windowMade(2);
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QCOMPARE(run.reap(), 128 + SIGKILL);
        run.guardian.recorded(fullHd);
        run.guardian.windowMade(3);
        run.guardian.restored();
        QVERIFY(!run.guardian.running());
    }

    // The display the program talks to tells the guardian its record as
    // soon as it has made one, before any mode is asked for.
    void guardedDisplayTellsTheRecord_data() {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a display with records")
            << true << QStringLiteral("made 8\nrestore 1920x1080 66 94 8\n");
        QTest::newRow("a display without") << false << QStringLiteral("made 8\n");
    }

    void guardedDisplayTellsTheRecord() {
        QFETCH(bool, hasRecord);
        QFETCH(QString, expected);

        struct FakeDisplay : app::DisplayBackend {
            bool records = false;
            int modeCalls = 0;
            app::ScreenSize primaryScreenSize() override { return {1920, 1080}; }
            void setMode(std::uint16_t, std::uint16_t) override { ++modeCalls; }
            QSize desktopSize() override { return {1920, 1080}; }
            std::optional<app::ModeRecord> modeRecord() const override {
                return records ? std::optional<app::ModeRecord>(fullHd) : std::nullopt;
            }
        } display;
        display.records = hasRecord;

        GuardianRun run;
        app::GuardedDisplay guarded(display, run.guardian);
        QCOMPARE(guarded.primaryScreenSize(), (app::ScreenSize{1920, 1080}));
        QCOMPARE(guarded.desktopSize(), QSize(1920, 1080));
        QCOMPARE(guarded.modeRecord().has_value(), hasRecord);
        QCOMPARE(display.modeCalls, 0);
        QVERIFY(run.ready(8));
        run.guardian = app::Guardian();
        QCOMPARE(run.reap(), 0);
        QCOMPARE(run.written(), expected);
        guarded.setMode(1600, 900);
        QCOMPARE(display.modeCalls, 1);
    }
};

QTEST_GUILESS_MAIN(GuardianTest)
#include "tst_guardian.moc"
