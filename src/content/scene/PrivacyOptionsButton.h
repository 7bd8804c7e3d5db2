#pragma once
// The privacy-options button of the settings panel (shown only when the consent SDK requires it) and the
// loading panel shown while its form is prepared.
namespace pl {
class GameObject;
class Transform;
}  // namespace pl

namespace content {

/// `panelBody` is the settings panel's card; the loading panel covers `canvas`.
void buildPrivacyOptions(pl::Transform& canvas, pl::GameObject& panelBody);

}  // namespace content
