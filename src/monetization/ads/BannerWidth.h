#pragma once
// How wide banners are on both networks.

enum class BannerWidth { Full, Half };  ///< Half: 320 dp wide
