/*
 * Implements 'offline batch', driven by cli::runEventReport with kReport. The whole JSON body is
 * read, the optional --event-set-id replaces body.event_set_id, api::offline::ValidateBatchBody
 * checks the body locally, and api::offline::Batch sends it. It shares this body path with
 * 'offline track', which differs only in its overrides, its validator and its message.
 */
#include "api/offline/offline.hpp"
#include "cli/event_report.hpp"
#include "cmd/offline/flags.hpp"

namespace qz::cmd::offline {

namespace batch {

// Takes kEventSetIDOverride rather than the required kEventSetID because the ID may come from the
// body instead.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kEventSetIDOverride, &cli::kDryRun};
// Maps the body key event_set_id to its flag; a given flag wins over the body's value.
constexpr cli::EventOverride kOverrides[] = {{"event_set_id", &kEventSetIDOverride}};
constexpr cli::EventReport kReport{
    .overrides = kOverrides, .validate = api::offline::ValidateBatchBody, .reported = "events batch reported"};

constexpr std::string_view kLong = R"(Report offline events in bulk: up to about 100 events in one request, under 10 MB in
total.

The body holds event_set_id and a batch array whose elements have the structure of a single
'offline track' event (event, timestamp, context, properties). It is given whole as JSON:
  --body='{...}'            inline
  --body=-                  from stdin
  --body-from-file=PATH     from a file

Flag overrides (priority: flag > body):
  --event-set-id   body.event_set_id

Required body fields (validated locally before sending):
  event_set_id, batch

Personal data: phone_numbers and emails in batch[i].context.user MUST be hashed with SHA-256
by you before they go into the body; qzcli sends the body as given and hashes nothing.

  --dry-run   Print the merged body and exit; do not call API

Example body:
  {
    "event_set_id": "7000000000000000001",
    "batch": [
      {"event": "Purchase", "timestamp": "2025-03-01T12:00:00Z",
       "context": {"user": {"emails": ["<sha256 of email>"]}},
       "properties": {"currency": "USD", "value": 10}}
    ]
  }

Example:
  qzcli offline batch --body-from-file=events.json --event-set-id=7000000000000000001 --dry-run)";

Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::offline::Batch); }

}  // namespace batch

QZ_COMMAND(batchCmd, {
    .use = "batch",
    .short_help = "Report offline events in bulk (POST /offline/batch/)",
    .long_help = batch::kLong,
    .flags = batch::kFlags,
    .run = batch::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::offline
