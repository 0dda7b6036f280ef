#include "btnform.h"
#include "ui_btnform.h"

BtnForm::BtnForm(int index, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::BtnForm)
    , m_index(index)
{
    m_ui->setupUi(this);
    setText(text);
    setButtonHeight(40);
}

BtnForm::~BtnForm()
{
    delete m_ui;
}

void BtnForm::setText(const QString &text)
{
    m_text = text;
    m_ui->btn->setText(text);
}

void BtnForm::setChecked(bool checked)
{
    m_ui->btn->setChecked(checked);
}

void BtnForm::setButtonHeight(int height)
{
    m_ui->btn->setMinimumHeight(height);
}

// A click on the checked tab unchecks the button; the bar checks it again,
// so the tab is reported either way.
void BtnForm::on_btn_clicked(bool /*checked*/)
{
    emit idxChanged(m_index);
}
