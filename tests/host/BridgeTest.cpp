/*
 * Drives the platform functions through a real JVM with the desktop host behind them, and checks
 * what comes back to the library. Each test starts the host through the fixture, makes its calls,
 * and then looks at return values, captured log lines, files in a temporary data folder, or
 * notifications that reach a mock listener. Reports that come on another thread are counted by a
 * semaphore, on which the test waits. Desktop programs are shell scripts in a folder that makes up
 * the whole PATH. Expectations on the listener have to be set before the call that triggers them.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include <semaphore>
#include <thread>

#include "app/jni/JniText.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/TempFolder.h"
#include "runtime/platform/JavaPort.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/platform/WebInvoke.h"
#include "runtime/util/MyLog.h"
#include "tests/host/Jvm.h"
#include "tests/support/MockListener.h"

namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The folder of the stand-ins for the desktop's programs. The JVM reads PATH once, so it serves every test.
const std::string& programFolder() {
    // Made on the first call and kept until the process ends, so a script that one test installs
    // is still there for the next. PATH is replaced, not extended: a program that no test
    // installed is not found through it.
    static const engine::TempFolder folder;
    ::setenv("PATH", folder.path().c_str(), 1);
    return folder.path();
}

// A second script under the same name replaces the first. Scripts can count on little more than
// what the shell has built in, as PATH leads to no other folder; that is also why the interpreter
// is named by its full path. The execute permission is needed for the host to start the file as a
// program.
void installProgram(const std::string& name, const std::string& script) {
    engine::writeFileAtomically(programFolder() + name, "#!/bin/sh\n" + script + '\n');
    ::chmod((programFolder() + name).c_str(), S_IRWXU);
}

/// The library and the desktop host, talking through a real JVM.
class Bridge : public testing::Test {
protected:
    Bridge() {
        // Called for its effect on PATH alone, which has to be set before start() can create the
        // JVM.
        programFolder();
        engine::redirectLog([this](std::string_view line) { m_vLog.emplace_back(line); });
        // The ids are taken as one unbroken range, both ends included, so a single listener hears
        // them all.
        for (int id = QX_NOTIFY_ID_NO_WEIBO; id <= QX_NOTIFY_ID_PACKAGE_UPDATE; ++id) {
            MsgBoxInvoke::AttachListener(&m_listener, id);
        }
    }
    // The log callback holds a pointer to this fixture, so it has to go before the fixture does.
    ~Bridge() override { engine::redirectLog({}); }

    // Can be called again within a test: the data folder stays the same, so the second host finds
    // what the first one stored.
    void start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.end(), {"--package", ".", "--data", m_data.path(), "--server", "127.0.0.1:9000"});
        Jvm::shared().startHost(arguments);
    }

    /// The action of a report that must come on a thread of the Java side's own.
    auto arriveFromAnotherThread() {
        // The thread id is taken when the action is made, not when it runs, so this has to be
        // called on the test's own thread. The release comes last, after the check, and lets one
        // arrived() go on.
        return [this, engineThread = std::this_thread::get_id()] {
            EXPECT_NE(std::this_thread::get_id(), engineThread);
            m_arrived.release();
        };
    }
    // Uses up one report for each call, so a test that expects two asks twice. A report that came
    // before the question is not lost, as the semaphore has counted it.
    bool arrived() { return m_arrived.try_acquire_for(30s); }

    engine::TempFolder m_data;
    std::counting_semaphore<> m_arrived{0};
    std::vector<std::string> m_vLog;
    MockListener m_listener;
};

TEST_F(Bridge, TheHostAnswersEveryQuestion) {
    start();
    EXPECT_EQ(SysFunc::GetLoginIP(), "127.0.0.1|9000");
    EXPECT_EQ(SysFunc::GetChannel(), "desktop");
    EXPECT_EQ(SysFunc::GetLobbyVersion(), "1|6");
    // Joined into one text, which is empty only if each of the six answers is.
    EXPECT_EQ(SysFunc::GetRoomConfig() + SysFunc::GetFunction() + SysFunc::GetPhotoPath() + SysFunc::GetUpdateData(0) +
                  SysFunc::GetSubUpdateInfo(0) + SysFunc::GetLobbyRecordInfo(),
              "");
    EXPECT_TRUE(SysFunc::GetCurNet().connected());
    EXPECT_GE(SysFunc::GetCurCalendar().year, 2024);

    // A negative number has to survive the store, and a removed key reads as 0, just as if it had
    // never been saved.
    SysFunc::SaveIntData("port", -9000);
    EXPECT_EQ(SysFunc::LoadIntData("port"), -9000);
    SysFunc::RemoveData("port");
    EXPECT_EQ(SysFunc::LoadIntData("port"), 0);

    // These calls give nothing back, so the log is the witness: a Java method that cannot be found
    // leaves a line that begins with "Failed".
    SysFunc::SaveStringData(stored::kVibrate, "1");
    SysFunc::QuakeOneTime();
    SysFunc::StartApp("application", "activity");
    SysFunc::WebViewGoBack();
    SysFunc::AbortUpdate();
    SysFunc::UMengOnPageStart("page");
    SysFunc::UMengOnPageEnd("page");
    SysFunc::UMengOnEvent("event");
    WebInvoke::cancelWebPage();
    MsgBoxInvoke::SysMessageBox("title", "text", &m_listener, "", QX_NOTIFY_ID_EXIT);
    EXPECT_THAT(m_vLog, Not(Contains(HasSubstr("Failed"))));

    const std::string device = SysFunc::GetUniqueIdentifier();
    EXPECT_THAT(device, MatchesRegex("[0-9a-f]{32}"));
    // A second start on the same data folder must give the same identifier, which shows that it is
    // kept and not drawn anew.
    start();
    EXPECT_EQ(SysFunc::GetUniqueIdentifier(), device);
}

TEST_F(Bridge, ChineseEmojiAndBrokenTextCrossSafely) {
    start();
    SysFunc::SaveStringData("豆😀", "好😀=\n");
    SysFunc::SaveStringData("a\xff\xe8\xb1z", "b\xffz");
    // The byte FF can never occur in UTF-8, so it crosses as U+FFFD and is written as %EF%BF%BD.
    // An equals sign becomes %3D and a line feed %0A, because the bare characters part key from
    // value and end the line.
    EXPECT_EQ(engine::readFile(m_data.path() + "store.txt"),
              "az=b%EF%BF%BDz\n%E8%B1%86%F0%9F%98%80=%E5%A5%BD%F0%9F%98%80%3D%0A\nend\n");
    EXPECT_EQ(SysFunc::LoadStringData("豆😀"), "好😀=\n");

    JNIEnv& env = Jvm::shared().env();
    // The two halves of 😀 in the wrong order, with a letter between them. As D83D DE00 they would
    // make one character; apart, each turns into a U+FFFD of its own.
    const jchar halves[] = {0xDE00, 'a', 0xD83D};
    EXPECT_EQ(fromJavaString(env, env.NewString(halves, 3)), "\uFFFDa\uFFFD");
}

TEST_F(Bridge, ACallThatFailsDoesNothingAndSpoilsNoLaterOne) {
    start();
    // Looking up a method that does not exist leaves an exception pending in the JVM, which has to
    // be cleared before the next call can work.
    callJava({"NoSuchMethod", "()V"});
    MyLog::info("only Android has %s", "this class");
    // This thread was never attached to the JVM, so it gets no environment and the answer is
    // empty. The temporary is joined at once, so its log line is there before the log is checked.
    std::jthread([] { EXPECT_EQ(SysFunc::GetChannel(), ""); }).join();
    EXPECT_THAT(m_vLog,
                testing::IsSupersetOf({"Failed to find static method id of NoSuchMethod", "the jni method is not exits",
                                       "Failed to get the environment using GetEnv()"}));

    // Here the method exists but throws, as the text is no number. The result is then an empty
    // one, and the call after it shows that no exception was left pending.
    const JavaResult thrown = callJava({"parseInt", "(Ljava/lang/String;)I", "java/lang/Integer"}, {"no number"});
    EXPECT_EQ(thrown, JavaResult{});
    EXPECT_EQ(SysFunc::GetChannel(), "desktop");
}

TEST_F(Bridge, CallsLeaveNoReferencesBehind) {
    start();
    // One value has 262144 characters, so a hundred of them come to over 26 million, while the JVM
    // is given a heap of 16 MB. If each call left its reference behind, the strings could not be
    // collected and the memory would run out.
    const std::string value(1 << 18, 'x');
    for (int call = 0; call < 100; ++call) SysFunc::SaveStringData("more than the heap holds", value);
    SysFunc::SaveStringData("more than the heap holds", value + "y");
    // Compared inside EXPECT_TRUE so that a failure does not print a quarter of a million
    // characters. The added "y" tells the last save from the hundred before it.
    EXPECT_TRUE(SysFunc::LoadStringData("more than the heap holds") == value + "y");
}

TEST_F(Bridge, WithARealServerEveryProviderReportsFailure) {
    start();
    // No call here waits on arrived(), so the reports have to be in when the listener is destroyed
    // and its counts are checked.
    EXPECT_CALL(m_listener, OnMessageBoxNotify(994, 2));
    EXPECT_CALL(m_listener, OnMessageBoxNotify(993, 2));
    EXPECT_CALL(m_listener, OnMessageBoxNotify(992, 1)).Times(2);
    EXPECT_CALL(m_listener, OnMessageBoxNotify(991, 2)).Times(2);
    EXPECT_CALL(m_listener, OnMessageBoxNotify(889, 3));
    EXPECT_CALL(m_listener, OnMessageBoxNotify(999, -1));
    EXPECT_CALL(m_listener, OnMessageBoxNotify(990, -1)).Times(2);
    EXPECT_CALL(m_listener, OnRechargeResultNotify(988, 1, _)).Times(2);

    SysFunc::SendValideCode("13800138000");
    SysFunc::IsValideCode("13800138000", "123456");
    for (int kind = 1; kind <= 6; ++kind) SysFunc::SendShare("title", "text", "link", "picture", kind);
    SysFunc::SendShare("", "a share without a title is not sent", "link", "picture", 1);
    SysFunc::BeginUpdate();
    SysFunc::InstallSo("1_7");
    SysFunc::InstallZip(0);
    SysFunc::PingRecharge("order", "text", "wx", "subject", 600);
    SysFunc::MsgRecharge("order", "text", "sms");
}

TEST_F(Bridge, InPracticeOnlyTheCodeOnTheConsolePasses) {
    start({"--practice", "http://127.0.0.1:1"});
    // The order matters: the two refusals have to come before the code is accepted.
    const testing::InSequence inOrder;
    EXPECT_CALL(m_listener, OnMessageBoxNotify(994, 1));
    EXPECT_CALL(m_listener, OnMessageBoxNotify(993, 2)).Times(2);
    EXPECT_CALL(m_listener, OnMessageBoxNotify(993, 1));
    EXPECT_CALL(m_listener, OnMessageBoxNotify(995, _));

    testing::internal::CaptureStdout();
    SysFunc::SendValideCode("13800138000");
    const std::string line = testing::internal::GetCapturedStdout();
    // The code is the six characters after the last space of the output; the length of 6 also cuts
    // off the line's end.
    const std::string code = line.substr(line.rfind(' ') + 1, 6);
    // First a wrong code for the right number, then the right code for another number, then both
    // right. Only the last pair passes.
    SysFunc::IsValideCode("13800138000", "000000");
    SysFunc::IsValideCode("13800138001", code);
    SysFunc::IsValideCode("13800138000", code);
    SysFunc::SendShare("title", "text", "link", "picture", 2);
}

TEST_F(Bridge, InPracticeAPaymentSucceedsOnlyWhenTheServerCreditsIt) {
    httplib::Server server;
    // Closes a connection after one request, so that no idle one keeps a worker busy when the
    // server is stopped.
    server.set_keep_alive_max_count(1);
    server.Post("/pay", [](const httplib::Request& request, httplib::Response& response) {
        // The order holds an ampersand and an emoji on purpose: sent without encoding, it would
        // end at the ampersand, match nothing here and be answered with 404.
        response.status = request.get_param_value("order") == "单😀&1" ? 200 : 404;
    });
    // The port has to be bound before the host starts, as its number is part of the command line.
    // Listening blocks, so it gets a thread of its own.
    start({"--practice", "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))});
    std::jthread serving([&] { server.listen_after_bind(); });

    EXPECT_CALL(m_listener, OnRechargeResultNotify(988, 0, "单😀&1")).WillOnce(arriveFromAnotherThread());
    EXPECT_CALL(m_listener, OnRechargeResultNotify(988, 1, "unknown")).WillOnce(arriveFromAnotherThread());
    EXPECT_CALL(m_listener, OnRechargeResultNotify(988, 1, "单😀&1")).WillOnce(arriveFromAnotherThread());
    SysFunc::PingRecharge("单😀&1", "text", "wx", "subject", 600);
    SysFunc::MsgRecharge("unknown", "text", "sms");
    // The two payments may be reported in either order; the expectations tell them apart by order
    // text and result.
    EXPECT_TRUE(arrived() && arrived());

    // With the server gone, the very order that was credited before must now fail.
    server.stop();
    serving.join();
    SysFunc::MsgRecharge("单😀&1", "text", "sms");
    EXPECT_TRUE(arrived());
}

TEST_F(Bridge, AChosenPhotoIsCopiedToWhereTheLibraryAsked) {
    engine::writeFileAtomically(m_data.path() + "my cat.jpg", "picture");
    // The path has a space in it, so the script quotes it.
    installProgram("zenity", "echo '" + m_data.path() + "my cat.jpg'");
    start();

    EXPECT_CALL(m_listener, OnMessageBoxNotify(989, 1)).WillOnce(arriveFromAnotherThread());
    SysFunc::ShowPhotoDialog(m_data.path() + "copy.jpg");
    ASSERT_TRUE(arrived());
    EXPECT_EQ(SysFunc::GetPhotoPath(), m_data.path() + "copy.jpg");
    EXPECT_EQ(engine::readFile(SysFunc::GetPhotoPath()), "picture");
}

TEST_F(Bridge, OnlyWebAddressesReachTheBrowserAndNoShellReadsThem) {
    const std::string opened = m_data.path() + "opened";
    // Writes down how many arguments came and what the first was. An address that a shell had read
    // would arrive split at its space, or with $(c) replaced.
    installProgram("xdg-open", "echo \"$#:$1\" >>" + opened);
    start();

    EXPECT_CALL(m_listener, OnMessageBoxNotify(QX_NOTIFY_ID_WEB_PAGE, kIndexFailed)).Times(4);
    // A scheme that is not for the web, something that looks like an option, a scheme that merely
    // starts like http, and a web address that stands only on the second line. Each one is refused
    // with a report.
    for (const char* url : {"file:///etc/passwd", "--help", "httpx://a", "a\nhttp://a"}) WebInvoke::requestOpenUrl(url);
    WebInvoke::requestWebPage("https://a/?b=$(c) d;e&f", {});
    // A page that opens is not reported here, so the file is polled, for 3000 turns of 10 ms or
    // about 30 seconds. It does not exist until the script has run, hence the empty default.
    for (int turn = 0; turn < 3000 && engine::readFile(opened).value_or("").empty(); ++turn) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(engine::readFile(opened), "1:https://a/?b=$(c) d;e&f\n");
}

/// Then the lobby stops waiting for the page.
TEST_F(Bridge, APageThatNoBrowserOpensIsReported) {
    // The program starts but ends with an error, which has to count as a page that did not open,
    // for both kinds of request.
    installProgram("xdg-open", "exit 3");
    start();

    EXPECT_CALL(m_listener, OnMessageBoxNotify(QX_NOTIFY_ID_WEB_PAGE, kIndexFailed))
        .Times(2)
        .WillRepeatedly(arriveFromAnotherThread());
    WebInvoke::requestWebPage("https://a/", {});
    WebInvoke::requestOpenUrl("https://a/");
    EXPECT_TRUE(arrived() && arrived());
}

}  // namespace
