#pragma once

#include "core/Prelude.h"

namespace Core {

/// Sets up and tears down one scope of the game. The global context is always set up before any other.
class Context : public Component {
public:
    void Awake() final;
    void Start() final { OnPostSetup(); }
    void OnDestroy() final { TearDown(); }

    /// Tears down inside the call. Its node goes at the end of the frame; that of the global context stays for as long
    /// as the current scene, which may still be using its services.
    void DestroyNow();

protected:
    virtual void OnSetup() {}
    /// On its first frame.
    virtual void OnPostSetup() {}
    /// Once.
    virtual void OnContextDestroy() {}

private:
    void TearDown();

    bool _alive = false;

    DESCRIBE(Context, (Component))
};

} // namespace Core
