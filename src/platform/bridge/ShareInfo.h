/*
 * Describes the content of a share request, with one final class for each object type. The shared
 * base writes the common keys and calls two virtual hooks, which the kinds override to add their
 * keys. A caller makes the class of the wanted kind, fills its public fields and then calls
 * ToJsonString, which reads them at that moment.
 */
#pragma once

#include "platform/bridge/SDKInfoBase.h"

#include <string>

namespace brumbix {

// Sent as decimal text under "ObjectType", so a webpage goes out as "5".
enum class EWXShareObjectType : int {
    WXTextObject = 1,
    WXImageObject = 2,
    WXMusicObject = 3,
    WXVideoObject = 4,
    WXWebpageObject = 5,
    WXFileObject = 6,
    WXAppExtendObject = 7,
    WXMiniProgramObject = 8,
};

enum class EWXShareScene : int { WXSceneSession = 1, WXSceneTimeline = 2, WXSceneFavorite = 3 };

// What every kind of share carries: "ObjectType", "Scene", "Title", ["Text"], "Description",
// "ImagePath", then the kind's own keys.
class SDKShareContentInfo : public SDKShareInfoBase {
public:
    std::string ToJsonString() override;

    // Has no default; each kind's constructor passes its own value, which must match the keys its
    // hooks write.
    EWXShareObjectType shareType;
    // Goes out as "1" under "Scene" unless the caller picks another.
    EWXShareScene shareScene = EWXShareScene::WXSceneSession;
    std::string title;
    std::string description;
    std::string imagePath;

protected:
    // Protected, so that a share can only be made through one of the kinds below.
    explicit SDKShareContentInfo(EWXShareObjectType type) : shareType(type) {}
    // Separate from AddOwnKeys because "Text" has its place between "Title" and "Description",
    // while the other keys follow "ImagePath".
    virtual void AddTextKey() {}
    virtual void AddOwnKeys() {}
};

class SDKTextShareInfo final : public SDKShareContentInfo {
public:
    SDKTextShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXTextObject) {}
    std::string text;

private:
    void AddTextKey() override { AddMessage("Text", text); }
};

// Needs no hook, since the common "ImagePath" already carries the picture.
class SDKImageShareInfo final : public SDKShareContentInfo {
public:
    SDKImageShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXImageObject) {}
};

class SDKMusicShareInfo final : public SDKShareContentInfo {
public:
    SDKMusicShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXMusicObject) {}
    std::string musicUrl;

private:
    void AddOwnKeys() override { AddMessage("MusicUrl", musicUrl); }
};

class SDKVideoShareInfo final : public SDKShareContentInfo {
public:
    SDKVideoShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXVideoObject) {}
    std::string videoUrl;

private:
    void AddOwnKeys() override { AddMessage("VideoUrl", videoUrl); }
};

class SDKWebpageShareInfo final : public SDKShareContentInfo {
public:
    SDKWebpageShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXWebpageObject) {}
    std::string webpageUrl;

private:
    void AddOwnKeys() override { AddMessage("WebpageUrl", webpageUrl); }
};

class SDKFileShareInfo final : public SDKShareContentInfo {
public:
    SDKFileShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXFileObject) {}
    std::string filePath;

private:
    void AddOwnKeys() override { AddMessage("FilePath", filePath); }
};

class SDKAppExtendShareInfo final : public SDKShareContentInfo {
public:
    SDKAppExtendShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXAppExtendObject) {}
    std::string filePath;
    std::string extInfo;

private:
    void AddOwnKeys() override {
        AddMessage("FilePath", filePath);
        AddMessage("ExtInfo", extInfo);
    }
};

// Writes "WebpageUrl", "UserName" and "Path" after the common keys, even when they are empty.
class SDKMiniProgramShareInfo final : public SDKShareContentInfo {
public:
    SDKMiniProgramShareInfo() : SDKShareContentInfo(EWXShareObjectType::WXMiniProgramObject) {}
    std::string webpageUrl;
    std::string userName;
    std::string path;

private:
    void AddOwnKeys() override {
        AddMessage("WebpageUrl", webpageUrl);
        AddMessage("UserName", userName);
        AddMessage("Path", path);
    }
};

} // namespace brumbix
