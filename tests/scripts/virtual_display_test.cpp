// scripts/virtual-display, which scripts/run uses without a desktop display:
// an ending signal sent to it stops the program and the Xvfb it started, and
// the program's own end stops the display too. scripts/start, with which
// scripts/run starts the program: the same signals stop it also when it was
// started in the background by another script, and the program gets a private
// runtime folder when none is set.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool have_xvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// A file of /proc whose process may end while it is read: the read then
// fails with ESRCH, which the stream reports by throwing; "" as if gone.
std::string proc_file(pid_t pid, const char* name) {
  try {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return "";
  }
}

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> children_of(pid_t parent) {
  std::vector<pid_t> out;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = proc_file(std::stoi(name), "stat");
    const std::string line = stat.substr(0, stat.find('\n'));
    if (line.empty()) continue;
    // pid (comm) state ppid ...: the command may hold blanks and brackets.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && state != 'Z') out.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return out;
}

// Whether a process runs (a zombie left for its parent counts as ended).
bool running(pid_t pid) {
  const std::string stat = proc_file(pid, "stat");
  const std::string line = stat.substr(0, stat.find('\n'));
  if (line.empty()) return false;
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// A process's arguments joined by blanks.
std::string command_line(pid_t pid) {
  std::string args = proc_file(pid, "cmdline");
  if (!args.empty() && args.back() == '\0') args.pop_back();
  for (char& c : args)
    if (c == '\0') c = ' ';
  return args;
}

// An environment variable for the started script: its value, or unset.
struct EnvSetting {
  const char* name;
  const char* value;  // nullptr: unset
};

// Starts the script with default signal dispositions, as from a terminal, or
// with INT and QUIT ignored, as a shell starts a job in the background. What
// the script prints goes to the file `output` (by default nowhere), so that
// its banner does not read, in the test program's output, as if the program
// had been started.
pid_t start(const std::vector<std::string>& args, bool as_background_job = false,
            const std::vector<EnvSetting>& env = {}, const std::string& output = "/dev/null") {
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) signal(s, SIG_DFL);
    if (as_background_job) signal(SIGINT, SIG_IGN), signal(SIGQUIT, SIG_IGN);
    for (const EnvSetting& e : env) {
      if (e.value) setenv(e.name, e.value, 1);
      else unsetenv(e.name);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

template <class Done>
bool wait_for(Done done, int ms = 10000) {
  for (int i = 0; i < ms / 20; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

const std::string kScript = (fs::path(QOV_SOURCE_DIR) / "scripts" / "virtual-display").string();

class VirtualDisplay : public ::testing::TestWithParam<int> {};

TEST_P(VirtualDisplay, AnEndingSignalStopsTheProgramAndTheDisplay) {
  if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const int sig = GetParam();
  const pid_t script = start({kScript, "/bin/sleep", "300"});
  ASSERT_GT(script, 0);
  std::vector<pid_t> started;
  // Xvfb, then the program once the display stands (until then the second
  // child can be the script's own pause while it waits for the display).
  ASSERT_TRUE(wait_for([&] {
    started = children_of(script);
    return started.size() == 2 && (command_line(started[0]) == "/bin/sleep 300" ||
                                   command_line(started[1]) == "/bin/sleep 300");
  })) << started.size();
  kill(script, sig);
  int status = 0;
  ASSERT_EQ(waitpid(script, &status, 0), script);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
  for (pid_t p : started) EXPECT_TRUE(wait_for([&] { return !running(p); }, 5000)) << "process " << p << " left running";
}

INSTANTIATE_TEST_SUITE_P(Signals, VirtualDisplay, ::testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           switch (info.param) {
                             case SIGHUP: return std::string("HUP");
                             case SIGINT: return std::string("INT");
                             case SIGQUIT: return std::string("QUIT");
                             default: return std::string("TERM");
                           }
                         });

TEST(VirtualDisplayEnd, TheProgramsEndStopsTheDisplayAndGivesItsStatus) {
  if (!have_xvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const pid_t script = start({kScript, "/bin/sh", "-c", "test -n \"$DISPLAY\" && sleep 1 && exit 3"});
  ASSERT_GT(script, 0);
  std::vector<pid_t> started;
  ASSERT_TRUE(wait_for([&] { return (started = children_of(script)).size() == 2; }));
  int status = 0;
  ASSERT_EQ(waitpid(script, &status, 0), script);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  for (pid_t p : started) EXPECT_TRUE(wait_for([&] { return !running(p); }, 5000)) << "process " << p << " left running";
}

// ---- scripts/start ----

const std::string kStart = (fs::path(QOV_SOURCE_DIR) / "scripts" / "start").string();

// Every process below `root`.
std::vector<pid_t> descendants_of(pid_t root) {
  std::vector<pid_t> out = children_of(root);
  for (std::size_t i = 0; i < out.size(); ++i)
    for (pid_t c : children_of(out[i])) out.push_back(c);
  return out;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder of the test's own, removed at its end.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "qov-start-test-XXXXXX").string();
    if (mkdtemp(t.data())) path = t;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

struct StartCase {
  int signal;
  bool virtual_display;  // no desktop display: the program runs on Xvfb
};

class StartScript : public ::testing::TestWithParam<StartCase> {};

// Started in the background by another script (INT and QUIT ignored), without
// a runtime folder: the signal stops the program (and the display) and the
// private runtime folder is removed.
TEST_P(StartScript, AnEndingSignalStopsABackgroundStartAndRemovesTheRuntimeFolder) {
  const StartCase sc = GetParam();
  if (sc.virtual_display && !have_xvfb()) GTEST_SKIP() << "Xvfb is not installed";
  TempDir tmp;
  const std::string seen = (tmp.path / "runtime").string();
  const std::string printed = (tmp.path / "printed").string();
  const pid_t script = start(
      {kStart, "/bin/sh", "-c", "echo \"$XDG_RUNTIME_DIR\" >" + seen + " && exec /bin/sleep 300"},
      /*as_background_job=*/true,
      {{"XDG_RUNTIME_DIR", nullptr},
       {"WAYLAND_DISPLAY", nullptr},
       {"DISPLAY", sc.virtual_display ? nullptr : ":79"}},
      printed);
  ASSERT_GT(script, 0);
  std::vector<pid_t> started;
  ASSERT_TRUE(wait_for([&] {
    started = descendants_of(script);
    for (pid_t p : started)
      if (command_line(p) == "/bin/sleep 300") return true;
    return false;
  })) << started.size();
  const std::string runtime = read_file(seen);
  ASSERT_FALSE(runtime.empty());
  kill(script, sc.signal);
  int status = 0;
  if (!wait_for([&] { return waitpid(script, &status, WNOHANG) == script; })) {
    for (pid_t p : started) kill(p, SIGKILL);
    kill(script, SIGKILL);
    waitpid(script, &status, 0);
    FAIL() << "the script did not stop";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the signal killed the script without stopping what it started";
  EXPECT_EQ(WEXITSTATUS(status), 128 + sc.signal);
  for (pid_t p : started) EXPECT_TRUE(wait_for([&] { return !running(p); }, 5000)) << "process " << p << " left running";
  EXPECT_FALSE(fs::exists(runtime.substr(0, runtime.size() - 1))) << runtime;
  // Without a desktop display the script says where the program runs.
  EXPECT_EQ(read_file(printed).find("No desktop display") != std::string::npos, sc.virtual_display)
      << read_file(printed);
}

INSTANTIATE_TEST_SUITE_P(Signals, StartScript,
                         ::testing::Values(StartCase{SIGHUP, false}, StartCase{SIGINT, false},
                                           StartCase{SIGQUIT, false}, StartCase{SIGTERM, false},
                                           StartCase{SIGINT, true}, StartCase{SIGQUIT, true}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           const char* name = info.param.signal == SIGHUP    ? "HUP"
                                              : info.param.signal == SIGINT  ? "INT"
                                              : info.param.signal == SIGQUIT ? "QUIT"
                                                                             : "TERM";
                           return std::string(name) + (info.param.virtual_display ? "_Xvfb" : "_Desktop");
                         });

// Without XDG_RUNTIME_DIR the program gets a folder of its own, private to the
// user (mode 0700), that is gone once it ends; a folder already set is the
// program's unchanged and stays.
TEST(StartScriptRuntime, AFolderOfItsOwnWhenNoneIsSet) {
  TempDir tmp;
  const std::string seen = (tmp.path / "runtime").string();
  const std::string report =
      "echo \"$XDG_RUNTIME_DIR\" >" + seen + " && stat -c '%a %u' \"$XDG_RUNTIME_DIR\" >>" + seen;
  for (const char* set : {static_cast<const char*>(nullptr), tmp.path.c_str()}) {
    SCOPED_TRACE(set ? "set" : "unset");
    const pid_t script = start({kStart, "/bin/sh", "-c", report}, false,
                               {{"XDG_RUNTIME_DIR", set}, {"DISPLAY", ":79"}});
    ASSERT_GT(script, 0);
    int status = 0;
    ASSERT_EQ(waitpid(script, &status, 0), script);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::istringstream in(read_file(seen));
    std::string folder, mode;
    unsigned owner = 0;
    in >> folder >> mode >> owner;
    EXPECT_EQ(owner, getuid());
    if (set) {
      EXPECT_EQ(folder, set);
      EXPECT_TRUE(fs::is_directory(folder));
    } else {
      EXPECT_FALSE(folder.empty());
      EXPECT_EQ(mode, "700");
      EXPECT_FALSE(fs::exists(folder)) << "left behind: " << folder;
    }
  }
}

}  // namespace
