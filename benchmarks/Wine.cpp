/*
 * Runs wine through /bin/sh with a sourced helper script, which does the copying, starting and
 * removing of prefixes. The constructor makes the prefix, command() builds an argument list for
 * another launcher, and the destructor removes the prefix, so a WineRun has to outlive the process
 * started in it.
 */
#include "Wine.h"

#include <QProcess>
#include <QStringList>

#include <utility>

namespace benchmark {
namespace {

const char* const helpers = LAB7_WINE_HELPERS;

// A shell that has sourced the helpers runs `script` with the arguments.
QStringList shell(const char* script, const std::vector<std::string>& args) {
    // After -c and the script, sh takes the next argument as $0, here the helpers' path; args
    // begin at $1 and need no quoting.
    QStringList list{QStringLiteral("-c"),
                     QStringLiteral(". \"$0\" && ") + QString::fromLatin1(script),
                     QString::fromLocal8Bit(helpers)};
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    return list;
}

bool run(const char* script, const std::vector<std::string>& args) {
    return QProcess::execute(QStringLiteral("/bin/sh"), shell(script, args)) == 0;
}

} // namespace

WineRun::WineRun(std::string prepared, std::string dir) : dir_(std::move(dir)) {
    ready_ = run("wine_copy_prefix \"$1\" \"$2\"", {prepared, dir_});
}

WineRun::~WineRun() {
    run("wine_remove_prefix \"$1\"", {dir_});
}

std::vector<std::string> WineRun::command(const std::vector<std::string>& program) const {
    std::vector<std::string> argv{"/bin/sh"};
    std::vector<std::string> args{dir_};
    args.insert(args.end(), program.begin(), program.end());
    // The script takes the prefix off the front, so "$@" is the program and its arguments.
    for (const QString& a : shell("d=$1; shift; wine_exec \"$d\" \"$@\"", args))
        argv.push_back(a.toStdString());
    return argv;
}

bool wineInstalled() {
    return QProcess::execute(QStringLiteral("/bin/sh"),
                             shell("[ -x \"$WINE_LOADER\" ] && [ -x \"$WINESERVER\" ]", {})) == 0;
}

} // namespace benchmark
