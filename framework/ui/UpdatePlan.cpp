#include "framework/ui/UpdatePlan.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

enum Field { kVersion, kRequired, kSize, kFieldCount };

/// An entry of the history is read leniently, but only a well-formed one can force an update on the player.
std::vector<SubPackageVersion> parseHistory(std::string_view history) {
    std::vector<SubPackageVersion> entries;
    for (const std::string& entry : CBaseFunc::stovs(history, ",")) {
        std::vector<std::string> fields = CBaseFunc::stovs(entry, "|");
        if (fields.empty()) continue;
        const bool required = fields.size() == kFieldCount && fields[kRequired] == "1";
        fields.resize(kFieldCount);
        entries.push_back({CBaseFunc::ston(fields[kVersion]), required, CBaseFunc::ston(fields[kSize])});
    }
    return entries;
}

void append(SubUpdatePlan& plan, const SubPackageVersion& step) {
    using Limits = std::numeric_limits<int>;
    plan.versions.push_back(step.version);
    plan.sizeKB = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{plan.sizeKB} + step.sizeKB, Limits::min(), Limits::max()));
}

}  // namespace

FullUpdate decideFullUpdate(std::string_view published) {
    const std::vector<std::string> fields = CBaseFunc::stovs(published, "|");
    if (fields.size() < 2) return FullUpdate::Unknown;

    const std::string& major = fields[0];
    const std::string& minor = fields[1];
    engine::logLine(GetFormatString("version0=%s, 1=%s, cur=%s, %s", major, minor, kMajorVersion, kMinorVersion));
    if (!major.empty() && major != kMajorVersion) return FullUpdate::Required;
    return !minor.empty() && minor != kMinorVersion ? FullUpdate::Optional : FullUpdate::None;
}

std::optional<SubPackageVersion> parseSubPackageVersion(std::string_view text) {
    const std::vector<int> fields = CBaseFunc::stovn(text, "|");
    if (fields.size() < kFieldCount) return std::nullopt;
    return SubPackageVersion{fields[kVersion], fields[kRequired] != 0, fields[kSize]};
}

SubUpdatePlan planSubUpdate(int installed, const SubPackageVersion& newest, std::string_view history) {
    std::vector<SubPackageVersion> steps = parseHistory(history);
    if (!steps.empty() && steps.back().version <= installed) steps.clear();
    std::erase_if(steps, [&](const SubPackageVersion& step) { return step.version <= installed; });

    const auto lastRequired =
        std::find_if(steps.rbegin(), steps.rend(), [](const auto& step) { return step.required; });
    const SubPackageVersion goal = newest.required || lastRequired == steps.rend() ? newest : *lastRequired;

    SubUpdatePlan plan{.required = goal.required};
    for (const SubPackageVersion& step : steps) {
        if (step.version < goal.version) append(plan, step);
    }
    append(plan, goal);
    return plan;
}
