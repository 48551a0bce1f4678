#pragma once

#include "tools/practice/PracticeServer.h"

namespace practice {

/// The pages of the service's web host: help, rules, privacy, the agreement and the companion game.
class SiteDesk final : public Desk {
public:
    explicit SiteDesk(PracticeServer& server);

    /// Serves `page` only to requests whose query carries the right signature, and refuses the others with 403.
    void serveSigned(const std::string& path, WebServer::Handler page);

    /// A whole page in the site's look. `title` and `body` are HTML.
    static WebReply page(std::string_view title, std::string_view body);

private:
    bool isSigned(const WebRequest& request) const;

    std::string m_strSalt;
};

}  // namespace practice
