#pragma once

namespace brinko {

/// Scenes for developers, which nothing in the app opens:
/// - "ABDownloader" lists every activity's bundles;
/// - "ContentDownloader" downloads the whole catalogue, and goes on to the main scene;
/// - "TestABCache" logs what the cache holds;
/// - "TestAssetBundles" fetches every bundle, and logs how each went;
/// - "Demo" logs the assets of two loaded bundles.
void RegisterBundleTools();

}  // namespace brinko
