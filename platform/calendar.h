// The local date and time of day, injectable for tests.
#ifndef PLATFORM_CALENDAR_H_
#define PLATFORM_CALENDAR_H_

namespace platform {

struct LocalDate {
  int year = 2000;  // four digits
  int month = 1;    // 1-12
  int day = 1;      // 1-31
  bool operator==(const LocalDate&) const = default;
};

// Returns whether a year is a leap year by the Gregorian rule.
constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual LocalDate Today() = 0;
  // Seconds since local midnight, with fractions.
  virtual double SecondsSinceMidnight() = 0;
};

class SystemCalendar : public Calendar {
 public:
  LocalDate Today() override;
  double SecondsSinceMidnight() override;
};

// A calendar that shows whatever a test sets.
class FixedCalendar : public Calendar {
 public:
  FixedCalendar(LocalDate date, double seconds)
      : date_(date), seconds_(seconds) {}
  LocalDate Today() override { return date_; }
  double SecondsSinceMidnight() override { return seconds_; }
  void Set(LocalDate date, double seconds) {
    date_ = date;
    seconds_ = seconds;
  }

 private:
  LocalDate date_;
  double seconds_;
};

}  // namespace platform

#endif  // PLATFORM_CALENDAR_H_
