#pragma once

// What the start-up bridge needs from below: the Java side's start-up work and its stored
// integers. getInt answers the default when the value cannot be read.
class StartupBackend {
public:
    virtual ~StartupBackend() = default;

    // The installed backend, else the Java side with a Java VM, else the desktop one.
    static StartupBackend& current();
    // Installs a backend (not owned); nullptr restores the choice. Returns the previous one.
    static StartupBackend* install(StartupBackend* backend);

    virtual void GetConfigurationData() = 0;
    virtual void setInt(const char* key, int value) = 0;
    virtual int getInt(const char* key, int defaultValue) = 0;
};
