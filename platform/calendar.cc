/*
 * Takes one gettimeofday reading per call, splits it into local calendar fields with localtime_r,
 * and builds either the date or the seconds since local midnight from it.
 */
#include "platform/calendar.h"

#include <sys/time.h>

#include <ctime>

namespace platform {
namespace {

struct LocalNow {
  std::tm tm;
  double fraction;
};

LocalNow ReadLocalNow() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  LocalNow now{};
  const time_t seconds = tv.tv_sec;
  localtime_r(&seconds, &now.tm);
  now.fraction = tv.tv_usec / 1e6;
  return now;
}

}  // namespace

LocalDate SystemCalendar::Today() {
  const LocalNow now = ReadLocalNow();
  // The tm fields count years from 1900 and months from 0, so both are shifted here.
  return LocalDate{now.tm.tm_year + 1900, now.tm.tm_mon + 1, now.tm.tm_mday};
}

double SystemCalendar::SecondsSinceMidnight() {
  const LocalNow now = ReadLocalNow();
  return now.tm.tm_hour * 3600.0 + now.tm.tm_min * 60.0 + now.tm.tm_sec +
         now.fraction;
}

}  // namespace platform
