#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Which update is due, decided from the Java side's texts alone. The application is replaced whole when its version
// differs from the published one; between such releases its two sub-packages are brought up to date.

inline constexpr std::string_view kMajorVersion = "1";
inline constexpr std::string_view kMinorVersion = "6";

/// The sub-packages. The libraries go through their versions one by one and need a restart.
inline constexpr int kLibraryPackage = 0;
inline constexpr int kResourcePackage = 1;

enum class FullUpdate { Unknown, None, Optional, Required };

/// `published` is "major|minor". Another major version is required, another minor one optional.
FullUpdate decideFullUpdate(std::string_view published);

struct SubPackageVersion {
    int version = 0;
    bool required = false;
    int sizeKB = 0;
};

/// From "version|required|size"; nothing when a field is lacking.
std::optional<SubPackageVersion> parseSubPackageVersion(std::string_view text);

struct SubUpdatePlan {
    std::vector<int> versions;  ///< in the order of installing
    int sizeKB = 0;
    bool required = false;

    bool operator==(const SubUpdatePlan&) const = default;
};

/// The way from `installed` towards a later version, `newest`. `history` lists the versions in between, oldest first,
/// with "," between them. When `newest` is optional but one of those is required, the plan ends at the last such one.
SubUpdatePlan planSubUpdate(int installed, const SubPackageVersion& newest, std::string_view history);
