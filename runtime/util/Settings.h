#pragma once

#include <string>
#include <string_view>

#include "runtime/util/TextTable.h"

/// What differs from one installation to the next. The values come from the package's "Settings.json"; a file of the
/// same name in the writable folder overrides them key by key.
class Settings {
public:
    Settings() = delete;

    // Addresses: scheme, host and port, without a closing "/".
    static constexpr std::string_view kWebHost = "webHost";
    static constexpr std::string_view kUploadHost = "uploadHost";
    /// The whole address of the companion mahjong game's page.
    static constexpr std::string_view kMahjongPage = "mahjongPage";
    static constexpr std::string_view kSignatureSalt = "signatureSalt";

    // The keys and vectors of `CAgEncrypt`, in hexadecimal.
    static constexpr std::string_view kDefaultKey = "cryptoDefaultKey";
    static constexpr std::string_view kStringVector = "cryptoStringVector";
    static constexpr std::string_view kDes3Key = "cryptoDes3Key";
    static constexpr std::string_view kDes3Vector = "cryptoDes3Vector";

    /// "" for a key that neither file has. The files are read each time: settings are asked for rarely.
    static std::string get(std::string_view key);

    /// Sets these keys in the file of a writable folder and keeps its other ones.
    static bool put(const std::string& writableFolder, const TextTable& values);
};
