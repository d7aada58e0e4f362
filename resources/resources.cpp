// Anchor of the resource library; the media themselves are generated at build time.
namespace zorp {
void LinkResources() {}
}  // namespace zorp
