#include "tools/practice/site/SiteDesk.h"

#include <fmt/core.h>

#include "runtime/session/GameDataCache.h"
#include "runtime/util/Settings.h"
#include "tools/practice/site/Articles.h"

namespace practice {
namespace {

// The address of a signed page holds the password's MD5 text, so no page passes its address on.
constexpr std::string_view kFrame = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>{0} - 欢聚牌厅</title>
<style>{1}</style>
<h1>{0}</h1>
<main>{2}</main>
</html>
)";

constexpr std::string_view kStyle = R"(
body { margin: 0; padding-bottom: 2em; background: #4a100c; color: #5a2d0c; font: 18px/1.75 sans-serif }
h1 { margin: 0; padding: .3em; background: linear-gradient(#fff0b8, #eec25c, #bd8420); color: #6b1c08;
     text-align: center; letter-spacing: .2em }
main { max-width: 46em; margin: 1.5em auto 0; padding: 1em 2em; background: #fdf3da; border: 5px solid #e6bd5c;
       border-radius: 20px }
h2 { color: #8f1d14; border-bottom: 2px solid #d9b477 }
b, dt, a { color: #b8440a; font-weight: bold }
dd { margin: 0 0 .8em }
nav a { margin-right: 1em; white-space: nowrap }
table { width: 100%; border-collapse: collapse }
th, td { padding: .3em .6em; border: 1px solid #d9b477; text-align: left }
th { background: #f6e4bc; min-width: 7em }
)";

WebServer::Handler showing(const Article& article) {
    return [&article](const WebRequest&) { return SiteDesk::page(article.title, article.body); };
}

}  // namespace

SiteDesk::SiteDesk(PracticeServer& server) : Desk(server), m_strSalt(Settings::get(Settings::kSignatureSalt)) {
    serveSigned("/wenti/tarnwel/index.html", showing(kQuestions));
    serveSigned("/jianjie/tarnwel/index.html", showing(kRules));
    server.web().get("/yinsi/tarnwel/index.html", showing(kPrivacy));
    server.web().get("/xieyi/tarnwel/index.html", showing(kAgreement));
    server.web().get("/tarnwel/", showing(kMahjong));
}

void SiteDesk::serveSigned(const std::string& path, WebServer::Handler page) {
    m_server.web().get(path, [this, serve = std::move(page)](const WebRequest& request) {
        if (isSigned(request)) return serve(request);
        WebReply refusal = SiteDesk::page("无法打开", "<p>这个地址的签名不正确，请回到游戏中重新打开本页。</p>");
        refusal.status = WebReply::kForbidden;
        return refusal;
    });
}

WebReply SiteDesk::page(std::string_view title, std::string_view body) {
    std::string joined(body);
    std::erase(joined, '\n');  // which would show as a gap between Chinese words
    return {WebReply::kOk, fmt::format(kFrame, title, kStyle, joined), "text/html; charset=utf-8"};
}

bool SiteDesk::isSigned(const WebRequest& request) const {
    const std::string fields = request.field("a") + request.field("b") + request.field("c");
    return request.field("z") == GameDataCache::md5Data(m_strSalt + fields + m_strSalt);
}

}  // namespace practice
