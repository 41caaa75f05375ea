#pragma once

namespace brumbix {

namespace host {
class HostServices;
}

// The start-up object: first user of the registry, and the only caller of its frame update.
class GameManager {
public:
    explicit GameManager(host::HostServices& host);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Engine callbacks, in the order the frame loop raises them.
    void Awake();
    void Start();
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    void OnDisable();

private:
    host::HostServices& m_Host;
};

} // namespace brumbix
