#pragma once

// What the resource-set resolution needs from below: the names of the folders at the top
// of the assets, delivered to YIVTargetResolve::receiveAssetFolders before the call returns.
class UtilBackend {
public:
    virtual ~UtilBackend() = default;

    // The installed backend, else the Java side with a Java VM, else the desktop one.
    static UtilBackend& current();
    // Installs a backend (not owned); nullptr restores the choice. Returns the previous one.
    static UtilBackend* install(UtilBackend* backend);

    virtual void listAssetFolders() = 0;
};
