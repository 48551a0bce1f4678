#pragma once

/// The codes with which the session layer reports to its sinks.
enum SessionCode : int {
    kSessionOk = 0,
    kSessionRefused = 1,       ///< the login server turned the logon down
    kSessionDisconnected = 2,  ///< a failed attempt and a dropped connection alike
};
