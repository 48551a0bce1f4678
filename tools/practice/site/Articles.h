#pragma once

#include <string_view>

namespace practice {

/// What a page of the site says, in HTML.
struct Article {
    std::string_view title;
    std::string_view body;
};

extern const Article kQuestions;
extern const Article kRules;
extern const Article kPrivacy;
extern const Article kAgreement;
extern const Article kMahjong;

}  // namespace practice
