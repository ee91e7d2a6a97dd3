/*
 * Defines `segment mapping`, which posts a whole JSON body that adds hashed identifiers to
 * audience segments or removes them. The body comes from --body or --body-from-file. cli::runBody
 * merges --action into it, applies kRules and sends it through api::segment::Mapping, after which
 * human reports the submission. Unlike audience, the advertiser is not injected, so the body must
 * list advertiser_ids itself.
 */
#include "api/segment/segment.hpp"
#include "cli/body_command.hpp"
#include "core/io.hpp"

namespace qz::cmd::segment {

namespace mapping {

// Merged into the body under the "action" key; per its usage it overrides any action the body
// already has.
constexpr cli::Flag kAction{.name = "action", .usage = "Overrides the body's action: add or delete"};
// The body, body-file and dry-run flags are the shared ones from cli, and only --action is local.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kAction, &cli::kDryRun};

constexpr std::string_view kLong = R"(Add identifiers to audience segments, or remove them from segments (Streaming API).

The identifiers arrive already hashed; the program neither hashes nor inspects them.
batch_data is nested (one list of identifiers per entry of id_schema, each identifier
naming the segments it goes to), so the request is given as a whole JSON body.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flags merged into the body:
  --action   add or delete (the platform's default add); overrides the body's action

The advertisers come from the body's advertiser_ids only: --advertiser-id is not used.

Required body fields:
  advertiser_ids   ["ADVERTISER_ID", ...]   advertisers of one business account
  id_schema        ["IDFA_SHA256", ...]     each one of IDFA_MD5 / AAID_MD5 / IDFA_SHA256 /
                                            AAID_SHA256 / EMAIL_SHA256 / PHONE_SHA256
  batch_data       [[{"id":"<hashed id>","audience_ids":["AUDIENCE_ID"]}, ...], ...]
                   one inner list per entry of id_schema, in the same order
Optional:
  action           add / delete (default add)

Platform rules (not checked locally):
  - The Streaming API is open only to advertisers the platform has allowlisted.
  - One request names at most 10 audience ids and carries at most 1,000 identifiers.
  - Processing is asynchronous: the answer's data is usually an empty object, and a
    successful mapping is applied within 48 hours. Code 0 and the request id show that
    the request was accepted.

--dry-run prints the merged body and exits.

Example (add two hashed IDFAs to one segment):
  qzcli segment mapping --dry-run --body='{
    "advertiser_ids": ["1234567890"],
    "action": "add",
    "id_schema": ["IDFA_SHA256"],
    "batch_data": [[
      {"id": "3a1f0c8e5b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a2c4e6b8d0f2a4c6e8b0d2f4a", "audience_ids": ["AUDIENCE_ID"]},
      {"id": "7c9e1a3b5d7f9b1d3f5a7c9e1b3d5f7a9c1e3b5d7f9a1c3e5b7d9f1a3c5e7b9d", "audience_ids": ["AUDIENCE_ID"]}
    ]]
  }')";

// advertiserIntoBody is off because the advertisers come from the body's advertiser_ids.
// ValidateMappingBody is the body check handed to runBody.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false,
                                .validate = api::segment::ValidateMappingBody};

Status human(const api::segment::MappingSummary&) {
  // Per the long help the mapping is processed asynchronously, so this reports acceptance only: a
  // note through errln and a plain "ok" through outln.
  io::errln("mapping submitted; async processing SLA is 48h");
  io::outln("ok");
  return {};
}

Status run(cli::Ctx& ctx) {
  // body::text("action", ...) is the only flag override. The identifiers and the rest of the body
  // pass through as given.
  return cli::runBody(ctx, kRules, {body::text("action", ctx.str(kAction))}, api::segment::Mapping, human);
}

}  // namespace mapping

// Client access rather than Advertiser, since this command does not use --advertiser-id.
QZ_COMMAND(mappingCmd, {
    .use = "mapping",
    .short_help = "Add/Delete audience segment mappings (POST /segment/mapping/)",
    .long_help = mapping::kLong,
    .flags = mapping::kFlags,
    .run = mapping::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::segment
