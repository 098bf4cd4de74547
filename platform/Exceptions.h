#pragma once

#include <QString>
#include <exception>
#include <string>
#include <system_error>

// An error that carries the message the error report shows.
class Exception : public std::exception {
  public:
    explicit Exception(QString message)
        : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

  private:
    QString message_;
    std::string utf8_;
};

// A file that could not be opened for reading.
class EFOpenError : public Exception {
  public:
    using Exception::Exception;
};

// A file that could not be written; Code() says why, as the operating system put it.
class EFCreateError : public Exception {
  public:
    EFCreateError(QString message, std::error_code code)
        : Exception(std::move(message)), code_(code) {}
    std::error_code Code() const { return code_; }

  private:
    std::error_code code_;
};

// A system resource (a timer, memory for a text) that could not be had.
class EOutOfResources : public Exception {
  public:
    using Exception::Exception;
};
