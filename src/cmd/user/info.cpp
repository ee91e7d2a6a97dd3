/*
 * Implements `user info`: call asks GetInfo for the user behind the access token, with no
 * advertiser ID, and human prints the profile fields. utcText adds a UTC date beside create_time,
 * converting seconds to a calendar date with integer arithmetic only.
 */
#include "api/user/user.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::user {

namespace info {

constexpr std::string_view kLong = R"(Show the Quazel for Business user (the person or seat) behind the configured
access token:
  display_name   the user's display name
  email          the user's e-mail address (its local part masked by Quazel)
  core_user_id   the user's ID
  create_time    when the user was created (seconds since 1970, UTC)
  avatar_url     the user's picture

Only the access token is needed (--token, QUAZEL_ACCESS_TOKEN or the credentials file);
no advertiser ID is required.

Not to be confused with:
  qzcli qz-user token-info   inspects a Quazel user OAuth token (organic account API)
  qzcli business get         a creator account's profile and insights (user OAuth token)
  qzcli auth show            the credentials resolved locally, without calling Quazel

Example:
  qzcli user info --human)";

// Seconds since 1970 as "YYYY-MM-DD HH:MM:SS UTC"; empty for 0 and below.
std::string utcText(int64_t secs) {
  // Zero and negative times give an empty string, so an unset create_time prints as "0  ()".
  if (secs <= 0) return {};
  // Because secs is positive at this point, both division and remainder round down, which keeps
  // rest in 0..86399 and days at zero or above.
  int64_t days = secs / 86400, rest = secs % 86400;
  // Civil date from a day count (days since 1970-01-01), proleptic Gregorian calendar.
  int64_t z = days + 719468;
  // z counts days from 0000-03-01, and an era is a 400-year block of 146097 days; z is never
  // negative here, so plain division gives the right era.
  int64_t era = z / 146097;
  int64_t doe = z - era * 146097;
  // yoe is the year within the era (0..399), with the leap days of the 4-, 100- and 400-year
  // cycles subtracted before dividing by 365.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Years in this calculation start in March, so mp 0 is March and mp 10 is January, which puts
  // the leap day at the end of the year.
  int64_t mp = (5 * doy + 2) / 153;
  int64_t day = doy - (153 * mp + 2) / 5 + 1;
  int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the next civil year, hence the +1. Example: secs=86400 gives
  // days=1, doy=307, mp=10, day 2, month 1 and year 369+1600+1, which is 1970-01-02 00:00:00 UTC.
  int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return gofmt::sprintf("%04d-%02d-%02d %02d:%02d:%02d UTC", year, month, day, rest / 3600, rest % 3600 / 60,
                        rest % 60);
}

// Nothing is read from ctx or from the advertiser settings; only the client and its token are
// used.
Result<core::Answer<api::user::InfoResponse>> call(cli::Ctx&, cli::Session& s) { return api::user::GetInfo(s.client); }

Status human(const api::user::InfoResponse& r) {
  gofmt::outf("core_user_id: %s\n", r.core_user_id);
  gofmt::outf("display_name: %s\n", r.display_name);
  gofmt::outf("email:        %s  (Quazel masks the local part)\n", r.email);
  gofmt::outf("create_time:  %d  (%s)\n", r.create_time, utcText(r.create_time));
  // avatar_url is printed only when it is non-empty, while the other four lines always print.
  if (!r.avatar_url.empty()) gofmt::outf("avatar_url:   %s\n", r.avatar_url);
  return {};
}

}  // namespace info

QZ_COMMAND(infoCmd, {
    .use = "info",
    .short_help = "Show Quazel for Business user info for the current access token (GET /user/info/)",
    .long_help = info::kLong,
    .run = cli::Answered<info::call, info::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::user
