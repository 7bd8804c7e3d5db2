#pragma once
// The animation an AnimationHandler plays by itself.

enum class AnimationType { Enter, Fade, Close, UpgradingArrow };
