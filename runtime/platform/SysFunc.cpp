#include "runtime/platform/SysFunc.h"

#include "engine/base/Log.h"
#include "runtime/platform/JavaPort.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/util/CBaseFunc.h"

namespace {

constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTakesFourTextsAndInt =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kGivesTextByIndex = "(I)Ljava/lang/String;";
constexpr const char* kGivesInts = "()[I";

constexpr int kVibrationMs = 500;
constexpr int kInfoDeviceId = 0;

template <class Value>
Value ask(const JavaMethod& method, std::initializer_list<JavaArgument> arguments = {}) {
    JavaResult result = callJava(method, arguments);
    Value* value = std::get_if<Value>(&result);
    return value ? std::move(*value) : Value{};
}

}  // namespace

void SysFunc::SaveStringData(std::string_view key, std::string_view value) {
    value = value.substr(0, value.find('\0'));
    if (key.empty() || value.empty()) return;
    callJava({"SaveStringData", "(Ljava/lang/String;[B)V"}, {key, JavaBytes{value}});
}

std::string SysFunc::LoadStringData(std::string_view key, std::string_view whenAbsent) {
    std::string value = ask<std::string>({"LoadStringData", "(Ljava/lang/String;)Ljava/lang/String;"}, {key});
    return value.empty() ? std::string(whenAbsent) : value;
}

void SysFunc::SaveIntData(std::string_view key, int value) {
    callJava({"SaveIntData", "(Ljava/lang/String;I)V"}, {key, value});
}

int SysFunc::LoadIntData(std::string_view key) {
    return key.empty() ? 0 : ask<int>({"LoadIntData", "(Ljava/lang/String;)I"}, {key});
}

void SysFunc::RemoveData(std::string_view key) {
    callJava({"RemoveData", kTakesText}, {key});
}

NetState SysFunc::GetCurNet() {
    auto values = ask<std::vector<int>>({"GetCurNet", kGivesInts});
    values.resize(3);
    return {values[0], values[1], values[2]};
}

CalendarTime SysFunc::GetCurCalendar() {
    auto values = ask<std::vector<int>>({"GetCurCalendar", kGivesInts});
    values.resize(6);
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

std::string SysFunc::GetUniqueIdentifier() {
    return ask<std::string>({"GetInfoFormJava", kGivesTextByIndex}, {kInfoDeviceId});
}

void SysFunc::QuakeOneTime() {
    if (CBaseFunc::ston(LoadStringData(stored::kVibrate)) != 0) callJava({"QuakeTimes", "(I)V"}, {kVibrationMs});
}

void SysFunc::StartApp(std::string_view package, std::string_view activity) {
    callJava({"StartApp", kTakesTwoTexts}, {package, activity});
}

void SysFunc::WebViewGoBack() {
    callJava({"WebViewGoBack", "()I"});
}

void SysFunc::ShowPhotoDialog(std::string_view targetPath) {
    callJava({"ShowPhotoDialog", kTakesText}, {targetPath});
}

std::string SysFunc::GetPhotoPath() {
    return ask<std::string>({"GetPhotoPath", kGivesText});
}

void SysFunc::PrintLog(std::string_view text) {
    engine::logLine(text);
}

std::string SysFunc::GetLoginIP() {
    return ask<std::string>({"GetLoginIP", kGivesText});
}

std::string SysFunc::GetRoomConfig() {
    return ask<std::string>({"GetRoomConfig", kGivesText});
}

std::string SysFunc::GetChannel() {
    return ask<std::string>({"GetChannel", kGivesText});
}

std::string SysFunc::GetFunction() {
    return ask<std::string>({"GetFunction", kGivesText});
}

std::string SysFunc::GetLobbyVersion() {
    return ask<std::string>({"GetLobbyVersion", kGivesText});
}

std::string SysFunc::GetUpdateData(int index) {
    return ask<std::string>({"GetUpdateData", kGivesTextByIndex}, {index});
}

std::string SysFunc::GetSubUpdateInfo(int subPackage) {
    return ask<std::string>({"GetSubUpdateInfo", kGivesTextByIndex}, {subPackage});
}

std::string SysFunc::GetLobbyRecordInfo() {
    return ask<std::string>({"GetLobbyRecordInfo", kGivesText});
}

void SysFunc::BeginUpdate() {
    callJava({"BeginUpdate", "()V"});
}

void SysFunc::AbortUpdate() {
    callJava({"AbortUpdate", "()V"});
}

void SysFunc::InstallSo(std::string_view path) {
    callJava({"InstallSo", kTakesText}, {path});
}

void SysFunc::InstallZip(int subPackage) {
    callJava({"InstallZip", "(I)V"}, {subPackage});
}

void SysFunc::SendShare(std::string_view title, std::string_view text, std::string_view link, std::string_view picture,
                        int kind) {
    if (!title.empty()) callJava({"SendShare", kTakesFourTextsAndInt}, {title, text, link, picture, kind});
}

void SysFunc::PingRecharge(std::string_view order, std::string_view payText, std::string_view channel,
                           std::string_view subject, int price) {
    callJava({"PingRecharge", kTakesFourTextsAndInt}, {order, payText, channel, subject, price});
}

void SysFunc::MsgRecharge(std::string_view order, std::string_view payText, std::string_view smsText) {
    callJava({"MsgRecharge", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"}, {order, payText, smsText});
}

void SysFunc::SendValideCode(std::string_view phone) {
    callJava({"SendValideCode", kTakesText}, {phone});
}

void SysFunc::IsValideCode(std::string_view phone, std::string_view code) {
    callJava({"IsValideCode", kTakesTwoTexts}, {phone, code});
}

void SysFunc::UMengOnPageStart(std::string_view page) {
    callJava({"UMengOnPageStart", kTakesText}, {page});
}

void SysFunc::UMengOnPageEnd(std::string_view page) {
    callJava({"UMengOnPageEnd", kTakesText}, {page});
}

void SysFunc::UMengOnEvent(std::string_view event) {
    callJava({"UMengOnEvent", kTakesText}, {event});
}
