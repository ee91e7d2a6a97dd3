/*
 * Lists the lexicons of a catalog, the variables that ad text templates can use. call forwards the
 * two required IDs to GetLexicon. human prints one line per lexicon with its ID, name, type,
 * metadata and default value.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace lexicon_get {

constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired};

constexpr std::string_view kLong = R"(List the lexicons of a catalog: the variables that ad text templates can use
when promoting the catalog's products.

Since API version 1.3 meta_field is named metadata, and the numeric id became the text
lexicon_id.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID

Example:
  qzcli catalog lexicon-get --bc-id=B --catalog-id=C)";

Result<core::Answer<api::catalog::GetLexiconResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetLexicon(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired));
}

Status human(const api::catalog::GetLexiconResponse& resp) {
  const auto& list = resp.list;
  if (list.empty()) io::errln("no lexicons found (catalog has no variables defined)");
  for (const auto& l : list)
    gofmt::outf("%s  %s  type=%s  metadata=%s  default=%q\n", l.lexicon_id, l.name, l.type, l.metadata, l.default_value);
  return {};
}

}  // namespace lexicon_get

QZ_COMMAND(lexiconGetCmd, {
    .use = "lexicon-get",
    .short_help = "List lexicons (ad-text variables) for a catalog (GET /catalog/lexicon/get/)",
    .long_help = lexicon_get::kLong,
    .flags = lexicon_get::kFlags,
    .run = cli::Answered<lexicon_get::call, lexicon_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
